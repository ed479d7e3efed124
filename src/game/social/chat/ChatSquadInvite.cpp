/*
 * Tells whether the squad's captain may invite a chat player, and sends the invitation. Invite
 * repeats none of the checks, so CanInvite has to be asked first.
 */
#include "game/social/chat/ChatSquadInvite.h"

#include "engine/realtime/Realtime.h"
#include "engine/scene/Time.h"
#include "game/matchmaking/squads/SquadFacade.h"
#include "game/matchmaking/squads/framework/SquadPlayerModel.h"
#include "game/server/ProfileInfo.h"
#include "game/social/models/Player.h"
#include "game/startup/hub/OptionsValues.h"

namespace ChatSquadInvite {

bool CanInvite(const Tanks::Models::Player& player)
{
    const SquadMember own = SquadFacade::MyPlayer();
    if (!SquadFacade::IsCaptain() || (own && own->ID == player.id) || SquadFacade::ContainsPlayer(player.id) ||
        !engine::Realtime::InRoom())
        return false;
    const SquadParameters& settings = OptionsValues::SquadSettings();
    // With maxPlayers 3, two players leave room and three do not.
    if (static_cast<int>(SquadFacade::Players().size()) >= settings.maxPlayers)
        return false;
    // An entry blocks while its inviteTime has not passed: 110 blocks at 105 but not at 111.
    if (const auto invited = SquadFacade::InvitedPlayers.find(player.id);
        invited != SquadFacade::InvitedPlayers.end() && invited->second.inviteTime >= engine::Time::Now())
        return false;
    return ProfileInfo::LevelForExperience(player.score) >= settings.playerLevel;
}

void Invite(const Tanks::Models::Player& player)
{
    SquadFacade::SendInviteTo(std::make_shared<SquadPlayerModel>(player.id, player.nickName));
}

} // namespace ChatSquadInvite
