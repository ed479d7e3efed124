/*
 * Sends each invitation step to the game server and runs the base class's part only when the
 * success answer arrives. Accepting and declining also hold currentStatus until their answer is
 * handled. HttpPhotonSquadController reads that status and removes no leftover platoon until it is
 * None again.
 */
#include "game/matchmaking/squads/server/HttpInviteController.h"

#include "game/server/http/Manager.h"
#include "game/server/http/Response.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/MessageBox.h"

#include <fmt/ranges.h>

void HttpInviteController::SendInvite(const Invited& player)
{
    // The player is captured by value, because the answer can arrive after the caller's reference
    // has ended.
    const auto sent = [this, player](const Http::Response&) {
        InviteController::SendInvite(player);
        MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("lblSquadInviteSend", player->NickName()));
    };
    const auto failed = [](const Http::Response& answer) {
        Logger::Error("Не смог пригласить игрока\n" + answer.Text());
    };
    Http::Send("/platoons/player/add", {{"playerId", player->ID}}, {this, sent}, {this, failed});
}

void HttpInviteController::AcceptInvite(const Invite& invite, Delegate<bool> callback)
{
    const auto accepted = [=, this](const Http::Response&) {
        InviteController::AcceptInvite(invite);
        EndAccepting(callback, true);
    };
    const auto failed = [=, this](const Http::Response& answer) {
        const Delegate<> decline(this, [=, this] {
            DeclineInvite(invite);
            EndAccepting(callback, false);
        });
        MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("squadDissolvedText"), decline);
        Logger::Error("Не смог принять приглашение\n" + answer.Text());
    };
    currentStatus = Status::Accepting;
    Http::Send("/platoons/player/accept/invite", {{"platoonId", invite.squadID}}, {this, accepted}, {this, failed});
}

void HttpInviteController::EndAccepting(const Delegate<bool>& callback, bool succeeded)
{
    // The callback runs while the status is still Accepting, so code called from it does not see
    // None yet.
    if (callback)
        callback(succeeded);
    currentStatus = Status::None;
}

void HttpInviteController::DeclineInvites(const std::vector<Invite>& invites)
{
    std::vector<int> ids;
    ids.reserve(invites.size());
    for (const Invite& invite : invites)
        ids.push_back(invite.squadID);

    currentStatus = Status::Declining;
    // The ids travel as one bracketed string: squads 4 and 7 give [4,7], an empty list gives [].
    // Either answer ends the declining, so a failure does not leave the status stuck.
    Http::Send("/platoons/player/reject/invite", {{"platoonIds", fmt::format("[{}]", fmt::join(ids, ","))}},
               BIND(EndDeclining), BIND(EndDeclining));
}
