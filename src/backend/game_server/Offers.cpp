/*
 * Resolves the timing of each special offer and works out the prices that follow from it. WindowAt
 * does the calendar work: it turns a holder's written end, start and period into one concrete
 * window, and AsOf, Schedule and Live share it with IsRunning, so they agree on which offers are
 * live. CheckCalendar and StartAt deal with a whole document or patch beforehand, walking the
 * section and its offers through ForEachHolder. The cost functions look an offer up with Live and
 * leave the list price as it is when none runs.
 */
#include "backend/game_server/Offers.h"

#include "engine/base/CalendarTime.h"
#include "engine/base/Files.h"
#include "engine/base/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

namespace backend::Offers {
namespace {

using namespace engine;

constexpr const char* SECTION = "DiscountOfferItems";
// A list that is not named here is not timed: its offers are neither checked nor filtered, and
// AsOf copies them as they stand.
constexpr const char* OFFER_LISTS[] = {"BankOffers", "TankOffers", "DecalOffers",     "PatternOffers",
                                       "VIPOffers",  "CrewOffers", "DecorationOffers"};
constexpr const char* END = "endTime";
constexpr const char* START = "startTime";
constexpr const char* PERIOD = "repeatEvery";
/// An "endTime" from here on (2001-09-09) is a Unix time; below it, a length of at most some 31 years.
constexpr double FIRST_UNIX_END = 1'000'000'000;
/// No offer names the free soldier of a gold lot, which this game does not give.
constexpr int64_t FREE_UNIT_ID = 0;

// Callers pass -1 for an offer without a discount, which becomes 0 here and so leaves the price
// whole.
int ClampedDiscount(int discount)
{
    return std::clamp(discount, 0, 100);
}

// When either id is text both are compared as text, so "12" written in content still matches the
// number 12.
bool SameId(const Value& a, const Value& b)
{
    if (a.IsText() || b.IsText())
        return a.ToString() == b.ToString();
    return a.ToLong() == b.ToLong();
}

/// A moment as content writes it: Unix seconds or a UTC date and time. Every load of the options reads each offer's
/// moment, and a date costs far more to read than the rest of the offer, so each text is read once a thread; the
/// options hold only a few.
std::optional<double> Moment(const Value& value)
{
    if (value.IsNumber())
        return value.AsDouble();
    if (!value.IsText())
        return std::nullopt;
    // Texts that are no date are kept too, as nullopt, so a bad one is parsed once and not at each
    // load. Being thread_local, the map needs no lock.
    thread_local std::unordered_map<std::string, std::optional<double>> read;
    const std::string& text = value.AsText();
    if (const auto known = read.find(text); known != read.end())
        return known->second;
    const std::optional<CalendarTime> moment = CalendarTime::Parse(text);
    return read[text] = moment ? std::optional(static_cast<double>(moment->UnixMilliseconds()) / 1000) : std::nullopt;
}

/// The holder's own member, or else the section's.
const Value* Inherited(const Value& holder, const Value& section, std::string_view key)
{
    const Value* own = holder.Find(key);
    return own ? own : section.Find(key);
}

bool IsRelativeEnd(const Value& holder)
{
    const Value* end = holder.Find(END);
    return end && end->IsNumber() && end->AsDouble() < FIRST_UNIX_END;
}

/// Every timed holder of the section: the section itself, then each offer of each list.
template <class Section, class Visit>
void ForEachHolder(Section& section, const Visit& visit)
{
    // Offers are visited by reference, so what StartAt sets on one lands in the patch itself.
    visit(section);
    for (const char* list : OFFER_LISTS) {
        const Value& offers = section[list];
        if (!offers.IsList())
            continue;
        for (Value& offer : offers.AsList())
            if (offer.IsDictionary())
                visit(offer);
    }
}

// Null when the document has no such section, which lets a patch that does not touch the offers
// pass through CheckCalendar and StartAt unchanged.
Value* SectionOf(const Value& document)
{
    Value* options = document.Find("options");
    Value* section = options ? options->Find(SECTION) : nullptr;
    return section && section->IsDictionary() ? section : nullptr;
}

/// A whole number stays one, so that the client reads the end as it was written.
Value Seconds(double seconds)
{
    return seconds == std::floor(seconds) ? Value(ToLong(seconds)) : Value(seconds);
}

/// With at least a whole second left, as the client counts it down.
bool IsRunning(const std::optional<Window>& window, double now)
{
    return window && window->start <= now && ToLong(window->end - now) >= 1;
}

} // namespace

// A bad start must be caught here, because WindowAt takes an unreadable one for none at all and
// would silently count the length from 1970. A start or period that is absent is fine.
void CheckCalendar(const Value& document)
{
    Value* section = SectionOf(document);
    if (!section)
        return;
    ForEachHolder(*section, [](const Value& holder) {
        if (const Value* start = holder.Find(START); start && !Moment(*start))
            throw FileError(fmt::format("{}: \"{}\" {} is no moment such as \"2026-01-05T00:00:00Z\"", SECTION, START,
                                        start->ToString()));
        if (const Value* period = holder.Find(PERIOD); period && !(period->IsNumber() && period->AsDouble() > 0))
            throw FileError(
                fmt::format("{}: \"{}\" {} is no positive number of seconds", SECTION, PERIOD, period->ToString()));
    });
}

void StartAt(Value& patch, int64_t now)
{
    Value* section = SectionOf(patch);
    if (!section)
        return;
    ForEachHolder(*section, [now](Value& holder) {
        // Only a length needs a start. The holder's own member decides, so an offer gets one even
        // where the section names another.
        if (IsRelativeEnd(holder) && !holder.Has(START))
            holder.Set(START, now);
    });
}

std::optional<Window> WindowAt(const Value& holder, const Value& section, double now)
{
    const Value* end = holder.Find(END);
    if (!end || !end->IsNumber())
        return std::nullopt;
    // Only the start and the period are inherited. The end must be the holder's own, so an offer
    // without one is untimed even in a timed section.
    const Value* startValue = Inherited(holder, section, START);
    const Value* periodValue = Inherited(holder, section, PERIOD);
    std::optional<double> start = startValue ? Moment(*startValue) : std::nullopt;
    std::optional<double> period =
        periodValue && periodValue->IsNumber() ? std::optional(periodValue->AsDouble()) : std::nullopt;
    const double written = end->AsDouble();
    // A fixed end ignores the period. Its window is returned even before it opens, so callers must
    // test the start, as IsRunning does; without a start it counts as open since ever.
    if (written >= FIRST_UNIX_END)
        return Window{start.value_or(-std::numeric_limits<double>::infinity()), written};

    const double length = written;
    // With a length of 604800 alone, at 1,000,000,000 the 1653 weeks since 1970 have passed, so
    // the window runs from 999,734,400 to 1,000,339,200.
    if (!start) {
        start = 0;
        period = period.value_or(length);
    }
    if (now < *start)
        return std::nullopt;
    // Start 1000, period 100 and length 30 give, at 1250, the window from 1200 to 1230, which is
    // already over. The test for a period above 0 also keeps a length of 0 without a start from
    // dividing by zero.
    double opens = *start;
    if (period && *period > 0)
        opens += std::floor((now - *start) / *period) * *period;
    return Window{opens, opens + length};
}

Value AsOf(const Value& section, int64_t now)
{
    const auto moment = static_cast<double>(now);
    const auto served = [&section, moment](const Value& holder) {
        Value copy = Value::NewDictionary();
        // The start and period are left out because the end is already resolved for the client.
        for (const auto& [key, member] : holder.Entries())
            if (key != START && key != PERIOD)
                copy.Set(key, member);
        if (holder.Has(END)) {
            const std::optional<Window> window = WindowAt(holder, section, moment);
            copy.Set(END, window ? Seconds(window->end) : Value(0));
        }
        return copy;
    };

    // This copies the lists unfiltered at first, so the loop must come after it to replace each
    // with its live offers.
    Value result = served(section);
    for (const char* list : OFFER_LISTS) {
        const Value& offers = section[list];
        if (!offers.IsList())
            continue;
        Value live = Value::NewList();
        for (const Value& offer : offers.Items()) {
            // Entries without an end, or that are no dictionary, are kept at any time. An offer
            // whose end gives no window is dropped, so the 0 that stands for no window reaches
            // only the section.
            if (!offer.IsDictionary() || !offer.Has(END) || IsRunning(WindowAt(offer, section, moment), moment))
                live.Add(offer.IsDictionary() ? served(offer) : offer);
        }
        result.Set(list, std::move(live));
    }
    return result;
}

std::vector<double> Schedule(const Value& section, int64_t now)
{
    const auto moment = static_cast<double>(now);
    std::vector<double> schedule;
    ForEachHolder(section, [&](const Value& holder) {
        if (!holder.Has(END))
            return;
        const std::optional<Window> window = WindowAt(holder, section, moment);
        schedule.push_back(window ? window->end : 0);
        // The end alone would not show that a window has closed: one that ends at 1230 gives 1230
        // and 1 at 1229, but 1230 and 0 at 1230.
        schedule.push_back(IsRunning(window, moment) ? 1 : 0);
    });
    return schedule;
}

const Value* Live(const Call& call, std::string_view list, const Value& id)
{
    const Value& section = call.document["options"][SECTION];
    const auto now = static_cast<double>(call.now);
    for (const Value& offer : section[list].Items()) {
        if (!SameId(offer["id"], id))
            continue;
        // An id may occur more than once in a list, so an entry that is not running does not end
        // the search.
        if (IsRunning(WindowAt(offer, section, now), now))
            return &offer;
    }
    return nullptr;
}

// The cut drops any fraction: 99 at a discount of 50 is 49.5 and costs 49.
int64_t UnitPrice(int64_t amount, int discount)
{
    const double share = 1.0 + ClampedDiscount(discount) * -0.01;
    const double price = static_cast<double>(amount) * share;
    return static_cast<int64_t>(price);
}

// Single precision holds whole numbers exactly only up to 16,777,216, so 16,777,217 comes out one
// lower even without a discount. Working in double here could give another price than the client
// shows.
int64_t BodykitPrice(int64_t amount, int discount)
{
    const float share = 1.0f + static_cast<float>(ClampedDiscount(discount)) * -0.01f;
    const float price = static_cast<float>(amount) * share;
    return static_cast<int64_t>(price);
}

Money UnitCost(const Call& call, int64_t unitId, Money listPrice)
{
    if (unitId == FREE_UNIT_ID)
        return listPrice;
    // Only the amount changes; the currency stays that of the list price.
    if (const Value* offer = Live(call, "TankOffers", Value(unitId)))
        listPrice.amount = UnitPrice(listPrice.amount, (*offer)["discount"].IntOr(-1));
    return listPrice;
}

Money BodykitCost(const Call& call, std::string_view list, int64_t itemId, Money listPrice)
{
    if (const Value* offer = Live(call, list, Value(itemId)))
        listPrice.amount = BodykitPrice(listPrice.amount, (*offer)["discount"].IntOr(-1));
    return listPrice;
}

} // namespace backend::Offers
