/*
 * Keeps the local squad and the server's platoon in step. Creating and kicking change the local
 * squad after the server has agreed, while leaving changes it first and tells the server
 * afterwards. HandleSquadInfoUpdate takes in the server's view and fills serverPlayersList, which
 * decides who may join or stay. Two flags guard this: requestInProgress keeps an update from
 * acting on a half-finished change, and needRemoveSquad allows a platoon without a local squad to
 * be cleared away.
 */
#include "game/matchmaking/squads/server/HttpPhotonSquadController.h"

#include "engine/base/Format.h"
#include "game/matchmaking/squads/server/HttpInviteController.h"
#include "game/server/http/Manager.h"
#include "game/server/http/Response.h"

HttpPhotonSquadController::HttpPhotonSquadController(SquadMember myPlayer, const HttpInviteController& inviteController)
    : PhotonSquadController(std::move(myPlayer)), inviteController(inviteController)
{
}

std::string HttpPhotonSquadController::GetRoomName(const PhotonPlayerModel&) const
{
    return Format("squad_{0}", CurrentSquadID);
}

void HttpPhotonSquadController::EndRequest(const Delegate<>& then)
{
    // The continuation runs before the flag falls, so an update handled inside it still counts as
    // part of the request.
    if (then)
        then();
    requestInProgress = false;
}

void HttpPhotonSquadController::CreateSquadWithAction(Delegate<> then)
{
    // By the time of these, the answer's changes have brought the new platoon's id.
    const auto created = [this, then](const Http::Response&) {
        PhotonSquadController::CreateSquad();
        EndRequest(then);
    };
    const auto failed = [this, then](const Http::Response&) {
        // LeaveSquad sets needRemoveSquad again, so a platoon that turns up after all can be
        // removed by a later update.
        LeaveSquad();
        Logger::Error("Не смог создать взвод");
        EndRequest(then);
    };
    requestInProgress = true;
    needRemoveSquad = false;
    Http::Send("/platoons/add/platoon", {{"roomName", GetRoomName(*MyPlayer())}, {"mapName", ""}}, {this, created},
               {this, failed});
}

void HttpPhotonSquadController::JoinSquad(std::shared_ptr<Model> model)
{
    // The list is filled only by HandleSquadInfoUpdate, so an update naming this player has to
    // come before the join. Otherwise the join ends as declined and the server is told that the
    // player leaves.
    if (IsOnServer(MyPlayer()->ID)) {
        needRemoveSquad = false;
        PhotonSquadController::JoinSquad(std::move(model));
    } else {
        LeaveSquadWithReason(LeaveReasons::Declined);
        SendLeaveSquad(CurrentSquadID);
    }
}

void HttpPhotonSquadController::LeaveSquadWithAction(Delegate<> then)
{
    // Set even without a squad, so that a platoon reported later can still be cleared from the
    // server.
    needRemoveSquad = true;
    if (!InSquad())
        return;

    // Captaincy is read before the base class leaves the squad it is read from. A captain
    // dissolves the platoon, a member only leaves it.
    const bool wasCaptain = IsCaptain();
    PhotonSquadController::LeaveSquad();
    if (wasCaptain)
        SendRemoveSquad(std::move(then));
    else
        SendLeaveSquad(CurrentSquadID, std::move(then));
}

void HttpPhotonSquadController::SendLeaveSquad(int squadID, Delegate<> then)
{
    if (!Http::Manager::Instance())
        return;
    // Success and failure end alike, since the local side has been left already and has nothing to
    // undo.
    const Http::Callback end(this, [this, then](const Http::Response&) { EndRequest(then); });
    Http::Send("/platoons/player/leave", {{"platoonId", squadID}}, end, end);
}

void HttpPhotonSquadController::SendRemoveSquad(Delegate<> then)
{
    if (!Http::Manager::Instance())
        return;
    const auto removed = [this, then](const Http::Response&) { EndRequest(then); };
    const auto failed = [this, then](const Http::Response&) {
        EndRequest(then);
        Logger::Error("Не смог распустить взвод");
    };
    Http::Send("/platoons/remove", {}, {this, removed}, {this, failed});
}

void HttpPhotonSquadController::KickPlayer(int playerID)
{
    const auto kicked = [this, playerID](const Http::Response&) { PhotonSquadController::KickPlayer(playerID); };
    const auto failed = [](const Http::Response& answer) { Logger::Error("Не смог выгнать игрока\n" + answer.Text()); };
    Http::Send("/platoons/player/kick", {{"playerId", playerID}}, {this, kicked}, {this, failed});
}

SquadMember HttpPhotonSquadController::ParseSquadPlayer(const Value& member)
{
    return std::make_shared<PhotonPlayerModel>(member["id"].ToRequiredInt(), member["nickName"].ToString());
}

bool HttpPhotonSquadController::IsOnServer(int playerID) const
{
    return std::ranges::find(serverPlayersList, playerID, &PhotonPlayerModel::ID) != serverPlayersList.end();
}

void HttpPhotonSquadController::HandleSquadInfoUpdate(const Value& platoons)
{
    serverPlayersList.clear();
    if (platoons.Items().empty()) {
        if (InSquad())
            LeaveSquadWithReason(LeaveReasons::Dissolved);
        return;
    }

    const Value& platoon = platoons.Items().front();
    // The id is taken even during a request, as a creation under way needs it once its answer
    // arrives. The player list then stays empty until an update comes with no request open.
    CurrentSquadID = platoon["id"].ToRequiredInt();
    if (requestInProgress)
        return;

    serverPlayersList.push_back(ParseSquadPlayer(platoon["player"]));
    for (const Value& member : platoon["data"]["players"].Items())
        serverPlayersList.push_back(ParseSquadPlayer(member));

    if (InSquad()) {
        RemoveAbsentPlayers();
    } else if (needRemoveSquad && inviteController.CurrentStatus() == HttpInviteController::Status::None) {
        // The flag keeps the next update from sending a second removal. The first entry is the
        // owner: if that is this player, the platoon is dissolved, otherwise he just leaves it.
        requestInProgress = true;
        if (*serverPlayersList.front() == *MyPlayer())
            SendRemoveSquad();
        else
            SendLeaveSquad(CurrentSquadID);
    }
}

void HttpPhotonSquadController::RemoveAbsentPlayers()
{
    for (const SquadMember& member : Squad()->Players()) {
        if (!IsOnServer(member->ID))
            DropPlayer(member->ID);
    }
}
