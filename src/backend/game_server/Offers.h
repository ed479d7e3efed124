#pragma once

#include "backend/game_server/Call.h"
#include "backend/game_server/Money.h"

#include <cstdint>
#include <optional>
#include <vector>

/// The timed special offers of the options' "DiscountOfferItems": which is live, and what it makes the player pay
/// or get. The prices are worked out step by step in the precisions that the client shows them in.
///
/// Their windows lie on the calendar, the same for every start of the server and for one that runs for months. The
/// section and each offer have an "endTime": a Unix time from 1,000,000,000 on means itself; a smaller number is the
/// window's length in seconds ("a week" is 604800), counted from its "startTime" (a UTC moment, "2026-01-05T00:00:00Z",
/// or Unix seconds), and with "repeatEvery" (seconds) the window comes back that often from there. An offer without a
/// start or period of its own takes the section's; a length with no start at all counts from 1970, and comes back
/// every "repeatEvery" or, without one, end to end. The client is given each end as the Unix time of the window that
/// runs now.
namespace backend::Offers {

/// One of an offer's windows, in Unix seconds.
struct Window {
    double start;
    double end;
};

/// Throws `engine::FileError` for a start that is no moment or a period that is not a positive number of seconds.
void CheckCalendar(const engine::Value& document);

/// A change made while the server runs starts what it times, without a start of its own, at `now`.
void StartAt(engine::Value& patch, int64_t now);

/// The window of an offer (or of the section, as `holder` and `section` both) that runs at `now`, else the last one
/// that ended before it; none while the first is still to come, or without an "endTime".
std::optional<Window> WindowAt(const engine::Value& holder, const engine::Value& section, double now);

/// The section as the client is given it at `now`: the offers whose window runs, each with that window's end in Unix
/// time. The section's own end is that of its window that runs or last ran, or 0 before its first.
engine::Value AsOf(const engine::Value& section, int64_t now);
/// All that `AsOf` takes of `now`: the end that it gives each holder, and whether each offer runs. At two moments of
/// the same schedule it gives the same section.
std::vector<double> Schedule(const engine::Value& section, int64_t now);

/// The entry of `list` for this id with at least one whole second left of its window; null without one.
const engine::Value* Live(const Call& call, std::string_view list, const engine::Value& id);

/// A soldier's price less the discount, in double precision and cut, as his offer shows it.
int64_t UnitPrice(int64_t amount, int discount);
/// A camouflage's or weapon's price less the discount, in single precision and cut.
int64_t BodykitPrice(int64_t amount, int discount);

/// What a soldier costs this player now: his offer's price while it is live.
Money UnitCost(const Call& call, int64_t unitId, Money listPrice);
/// The same for a camouflage ("PatternOffers") or a weapon ("DecalOffers").
Money BodykitCost(const Call& call, std::string_view list, int64_t itemId, Money listPrice);

} // namespace backend::Offers
