#include "backend/game_server/Community.h"
#include "backend/game_server/KeptParts.h"
#include "backend/game_server/Offers.h"
#include "backend/game_server/Routes.h"
#include "backend/game_server/WeeklyScores.h"
#include "engine/value/Json.h"

namespace backend {
namespace {

using namespace engine;

/// The member of the options document that only the server reads.
constexpr std::string_view SERVER_ONLY = "server";

/// Unlike a thrown refusal this one keeps the session, whose token opens the feedback page for the player.
void AnswerWithBan(Call& call, const Sessions::Opened& opened, const Value& ban)
{
    call.answer.Set("status", 0);
    call.answer.Set("error", static_cast<int>(ErrorCode::PLAYER_BANNED));
    call.answer.Set("playerId", ban["playerId"].LongOr(opened.session.playerId));
    call.answer.Set("message", ban["message"].TextOr(""));
    call.answer.Set("token", opened.token);
}

/// Which of the ad networks show the player full-screen adverts: all but those that a purchase of his has switched off
/// for their "freeAdsDays". With none left, the game shows him none.
std::vector<bool> InterstitialServices(Call& call, int64_t player, const Value& services)
{
    const std::optional<SqlRow> last = call.db.Row("SELECT MAX(time) FROM store_payments WHERE player = ?", player);
    const std::optional<int64_t> paid = last && !last->IsNull(0) ? std::optional(last->Int(0)) : std::nullopt;
    std::vector<bool> shown;
    for (const auto& [name, service] : services.Entries()) {
        const int64_t freeDays = service["freeAdsDays"].LongOr(0);
        shown.push_back(!paid || freeDays <= 0 || call.now >= *paid + freeDays * DAY);
    }
    return shown;
}

/// The offers and the tournament's end, which follow the clock alone, as they are named in the key of kept options.
std::string MomentsKey(const std::vector<double>& offers, int64_t tournamentEnd)
{
    std::string key(reinterpret_cast<const char*>(offers.data()), offers.size() * sizeof(double));
    key.append(reinterpret_cast<const char*>(&tournamentEnd), sizeof tournamentEnd);
    return key;
}

std::vector<double> OffersSchedule(const Value& options, int64_t now)
{
    const Value& offers = options["DiscountOfferItems"];
    return offers.IsDictionary() ? Offers::Schedule(offers, now) : std::vector<double>{};
}

int64_t TournamentEnd(int64_t now)
{
    return WeekStart(now) + WEEK;
}

/// The sections as they are, but for the end of this week's tournament, the offers' windows of this moment and the
/// player's own ad networks. The document itself serves every request.
Value ForPlayer(Call& call, const Value& options, const std::vector<bool>& shownServices)
{
    Value sections = Value::NewDictionary();
    for (const auto& [name, section] : options.Entries())
        sections.Set(name, name == "DiscountOfferItems" && section.IsDictionary() ? Offers::AsOf(section, call.now)
                                                                                  : section);
    Value awards = Value::NewDictionary();
    for (const auto& [name, member] : options["TournamentAwards"].Entries())
        awards.Set(name, member);
    awards.Set("endTime", TournamentEnd(call.now));
    sections.Set("TournamentAwards", awards);
    if (options.Has("AdsServices")) {
        Value services = Value::NewDictionary();
        size_t index = 0;
        for (const auto& [name, service] : options["AdsServices"].Entries()) {
            if (shownServices[index++])
                services.Set(name, service);
        }
        sections.Set("AdsServices", services);
    }
    return sections;
}

/// Most players are given the same options at the same hour, and so they are made and written once for all of them.
/// Besides the document, they are made of the moment's offers, the tournament's end and the player's ad networks.
Value OptionsFor(Call& call, int64_t player, const Value& options)
{
    const std::vector<bool> services =
        options.Has("AdsServices") ? InterstitialServices(call, player, options["AdsServices"]) : std::vector<bool>{};
    if (!call.keptOptions)
        return ForPlayer(call, options, services);

    std::string key = call.keptOptions->AtSecond(
        call.now, [&] { return MomentsKey(OffersSchedule(options, call.now), TournamentEnd(call.now)); });
    for (const bool isShown : services)
        key += isShown ? '1' : '0';
    return call.keptOptions->Get(call, key, [&] { return ForPlayer(call, options, services); });
}

void LoadOptions(Call& call)
{
    const Sessions::Opened opened =
        Sessions::Open(call.db, call.Text("device"), call.now, call.callerAddress, call.newPlayersPerHour);
    if (const Value& ban = call.document[SERVER_ONLY]["ban"]; ban.IsDictionary())
        return AnswerWithBan(call, opened, ban);

    call.answer.Set("device", opened.device);
    call.answer.Set("playerId", opened.session.playerId);
    call.answer.Set("token", opened.token);
    call.answer.Set("time", call.now);
    for (const auto& [key, value] : call.document.Entries()) {
        if (key == "options")
            call.answer.Set(key, OptionsFor(call, opened.session.playerId, value));
        else if (key != SERVER_ONLY)
            call.answer.Set(key, value);
    }
    call.answer.Set("playerPrivilege", Community::Privilege(call, opened.session.playerId));
}

void RecordSectionError(Call& call)
{
    // The form has "device" twice: first the model, then the id that every request carries.
    const std::vector<std::string> devices = call.form.All("device");
    if (devices.empty())
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no device");

    call.db.Run("INSERT INTO error_reports VALUES (?, ?, ?, ?, ?, ?)", call.now, call.Text("section"),
                call.Text("error"), devices.front(), call.Int("memory"), call.Text("os"));
}

Page NameRealtimeRegion(Call& call)
{
    return {Json::Write(ValueDictionary{{"region", call.document[SERVER_ONLY]["realtimeRegion"]}}), "application/json"};
}

const Area STARTUP("startup", [](Routes& routes) {
    routes.Tables(R"(
        CREATE TABLE IF NOT EXISTS error_reports (
            time INTEGER NOT NULL, section TEXT, error TEXT, device TEXT, memory INTEGER, os TEXT);
    )");
    routes.Get("/", [](Call&) { return Page{"Lumbrook game server\n", "text/plain"}; });
    routes.Get("/options/photon", NameRealtimeRegion);
    routes.Post("/options/load", LoadOptions, SessionNeed::Optional);
    routes.Post("/error/report", RecordSectionError, SessionNeed::Optional);
});

} // namespace
} // namespace backend
