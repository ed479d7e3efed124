#include "backend/game_server/Community.h"
#include "backend/game_server/Profile.h"
#include "backend/game_server/Routes.h"
#include "engine/web/wire/SocialAnswers.h"

namespace backend {
namespace {

using namespace engine;

// Leaving and founding a clan belong to the web site, which this server does not offer.

int MaxMembers(const Call& call)
{
    return call.document["options"]["ClanSettings"]["maxMembers"].IntOr(0);
}

void Join(Call& call, int64_t playerId, int64_t clanId)
{
    call.db.Run("INSERT INTO clan_members VALUES (?, ?)", playerId, clanId);
    call.db.Run("DELETE FROM clan_requests WHERE player = ?", playerId);
}

void AddClanRequest(Call& call)
{
    const int64_t clanId = call.Int(social::request::CLAN_ID);
    Profile& player = call.Player();
    if (Community::ClanOf(call, call.PlayerId()) || Community::SeededClan(call, clanId).IsNull() ||
        Community::MembersCount(call, clanId) >= MaxMembers(call) ||
        player.Level() < call.document["options"]["GameData"]["accountManagementMinLevel"].IntOr(0))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no such clan, it is full, or below its level");

    // A clan without members has nobody to approve: the first applicant founds its roll.
    if (Community::MembersCount(call, clanId) == 0) {
        Join(call, call.PlayerId(), clanId);
        player.Set("ClanInfo", Community::ClanObject(call, clanId));
        player.SendWhole();
        return;
    }
    call.db.Run("DELETE FROM clan_requests WHERE player = ? AND clan = ?", call.PlayerId(), clanId);
    call.db.Run("INSERT INTO clan_requests (player, clan, created) VALUES (?, ?, ?)", call.PlayerId(), clanId,
                call.now);
}

struct Request {
    int64_t id;
    int64_t applicant;
    int64_t clan;
};

/// A request to the caller's own clan, or a refusal.
Request OwnClansRequest(Call& call)
{
    const int64_t id = call.Int(social::request::REQUEST_ID);
    const auto row = call.db.Row("SELECT player, clan FROM clan_requests WHERE id = ?", id);
    const std::optional<int64_t> ownClan = Community::ClanOf(call, call.PlayerId());
    if (!row || !ownClan || row->Int(1) != *ownClan)
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no request of his own clan");
    return {id, row->Int(0), row->Int(1)};
}

void ApproveClanRequest(Call& call)
{
    const Request request = OwnClansRequest(call);
    if (Community::MembersCount(call, request.clan) >= MaxMembers(call) || Community::ClanOf(call, request.applicant))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "the clan is full, or the applicant has one");
    Join(call, request.applicant, request.clan);
    Profile applicant(call, request.applicant);
    applicant.Set("ClanInfo", Community::ClanObject(call, request.clan));
    applicant.Store();
}

void RejectClanRequest(Call& call)
{
    call.db.Run("DELETE FROM clan_requests WHERE id = ?", OwnClansRequest(call).id);
}

/// A player whom the options give a clan from the start, as an old hand of the game has one, is put on its roll by
/// his own first request, while it has room. He is given it once: a player who has left it stays out.
const Upkeep STARTING_CLAN("startingClan", [](Profile& player, Call& call) {
    const int64_t clanId = call.document["server"]["startingClan"].LongOr(0);
    // Another player's profile, read for a list, is not stored: only the player's own joins.
    if (clanId == 0 || !call.session || player.Id() != call.PlayerId() || player.Notes().Has("startingClan") ||
        Community::ClanOf(call, player.Id()))
        return;
    player.EditNotes().Set("startingClan", clanId);
    if (Community::SeededClan(call, clanId).IsNull() || Community::MembersCount(call, clanId) >= MaxMembers(call))
        return;
    Join(call, player.Id(), clanId);
    player.Set("ClanInfo", Community::ClanObject(call, clanId));
});

const Area CLANS("clans", [](Routes& routes) {
    routes.Tables(R"(
        CREATE TABLE IF NOT EXISTS clan_requests (
            id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL REFERENCES players, clan INTEGER NOT NULL,
            created INTEGER NOT NULL);
    )");
    routes.Post("/player/addClanRequest", AddClanRequest);
    routes.Post("/player/approveClanRequest", ApproveClanRequest);
    routes.Post("/player/rejectClanRequest", RejectClanRequest);
});

} // namespace
} // namespace backend
