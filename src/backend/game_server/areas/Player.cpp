#include "backend/game_server/Community.h"
#include "backend/game_server/Profile.h"
#include "backend/game_server/Refusal.h"
#include "backend/game_server/Routes.h"
#include "backend/game_server/WrittenText.h"
#include "engine/base/Numbers.h"

namespace backend {
namespace {

using namespace engine;

constexpr int MAX_NICKNAME_LENGTH = 14;

void Save(Call& call)
{
    // The first save of a run carries the client's defaults, also for a returning player. It only asks for the profile.
    const int64_t lastTimestamp = call.Int("lastTimestamp");
    if (lastTimestamp == 0)
        return call.Player().SendWhole();

    const std::optional<Profile::SaveText> saved = Profile::ReadSave(call.Text("data"));
    if (!saved)
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "data is no JSON");
    if (!saved->IsDictionary())
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "the save is no dictionary");
    call.Player().TakeSave(*saved, call.Int("timestamp"), lastTimestamp);
}

void ChangeNickName(Call& call)
{
    const std::string& name = call.Text("nick");
    // A letter takes four bytes at most, so the letters bound the bytes.
    if (std::string flaw = WrittenText::Flaw(name, {MAX_NICKNAME_LENGTH, 4 * MAX_NICKNAME_LENGTH}); !flaw.empty())
        throw Refusal(ErrorCode::INTERNAL_INVALID_NICKNAME, std::move(flaw));

    Profile& player = call.Player();
    const Value& price = call.document["options"]["GameData"]["changeNickPrice"];
    if (player.Get("NickEntered").BoolOr(false) && price.Has("currency"))
        player.Pay(Money::Read(price));
    player.Set("NickName", name);
    player.Set("NickEntered", true);
}

/// The totals of the battles that the server has taken from him: of those it keeps, and what the older ones left. A
/// refused battle counts for nothing.
Value BattleStats(Call& call, int64_t playerId)
{
    const SqlRow kept = call.db.Totals(
        "SELECT COUNT(*), COALESCE(MAX(json_extract(stats, '$.maxKillsInARow')), 0), "
        "COALESCE(SUM(json_extract(stats, '$.shoots')), 0), COALESCE(SUM(json_extract(stats, '$.hits')), 0), "
        "COALESCE(SUM(json_extract(stats, '$.frags')), 0), TOTAL(json_extract(stats, '$.mileage')), "
        "COALESCE(SUM(json_extract(stats, '$.deaths')), 0) FROM battles WHERE player = ? AND "
        "json_extract(stats, '$.isRefused') IS NULL",
        playerId);
    const SqlRow older =
        call.db
            .Row("SELECT battles, max_kills_in_a_row, shoots, hits, frags, mileage, deaths FROM battle_totals WHERE "
                 "player = ?",
                 playerId)
            .value_or(SqlRow{{int64_t{0}, int64_t{0}, int64_t{0}, int64_t{0}, int64_t{0}, 0.0, int64_t{0}}});
    const auto sum = [&](size_t column) { return kept.Int(column) + older.Int(column); };
    const int64_t shots = sum(2);
    const int64_t hits = sum(3);
    return ValueDictionary{{"battlesCount", sum(0)},
                           {"maxKillsInARow", std::max(kept.Int(1), older.Int(1))},
                           {"totalShoots", shots},
                           {"totalHits", hits},
                           {"overralAccuracy", shots > 0 ? hits * 100 / shots : 0},
                           {"totalFrags", sum(4)},
                           {"totalMileage", ToLong(kept.Real(5) + older.Real(5))},
                           {"totalDeaths", sum(6)}};
}

void Info(Call& call)
{
    const int64_t id = call.Int("playerId");
    if (!call.db.Row("SELECT 1 FROM players WHERE id = ?", id))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no such player");

    const Profile profile(call, id);
    ValueList units;
    for (const auto& [unitId, unit] : profile.Get("Tanks").Entries())
        units.emplace_back(std::stoll(unitId));
    Value player = Community::PlayerObject(call, id);
    player.Set("experience", profile.Experience());
    // This server knows nobody's country, so the page says it has no data rather than naming the common room.
    player.Set("tanks", units);
    player.Set("isFriend", call.db
                               .Row("SELECT 1 FROM friendships WHERE status = 1 AND ((asker = ?1 AND asked = ?2) OR "
                                    "(asker = ?2 AND asked = ?1))",
                                    call.PlayerId(), id)
                               .has_value());
    player.Set("battleStats", BattleStats(call, id));
    call.answer.Set("player", player);
}

const Area PLAYER("player", [](Routes& routes) {
    routes.Post("/player/save", Save);
    routes.Post("/player/changeNickName", ChangeNickName);
    routes.Post("/player/info", Info);
    routes.Post("/player/rejectNickName", [](Call& call) { call.Player().Set("NickRejected", true); });
});

} // namespace
} // namespace backend
