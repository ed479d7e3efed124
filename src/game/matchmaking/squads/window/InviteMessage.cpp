/*
 * Shows who sent an invitation and passes the player's answer to the delegate given with it.
 */
#include "game/matchmaking/squads/window/InviteMessage.h"

#include "engine/content/Fields.h"
#include "game/matchmaking/squads/server/HttpInviteController.h"
#include "game/matchmaking/squads/window/SquadWindow.h"
#include "game/ui/localisation/LabelLocalizationAgent.h"

REGISTER_COMPONENT(InviteMessage);

void InviteMessage::Describe(Fields& field)
{
    field("message", message);
    field.Method(BIND(OnYes));
    field.Method(BIND(OnNo));
    field.Method(BIND(OnIgnore));
}

void InviteMessage::Show(const SquadInvite& invite, Delegate<Answer> answered)
{
    Object().SetActive(true);
    message->SetParameter(SquadWindow::Instance()->MarkUpName(invite.fromPlayer->NickName()));
    callback = std::move(answered);
}

void InviteMessage::Reply(Answer answer)
{
    // The delegate may be empty, and the message is then only hidden. It is kept after the reply
    // until the next Show replaces it.
    if (callback)
        callback(answer);
    Hide();
}
