/*
 * Shows a placeholder picture for a player together with marks for his online and VIP state.
 * `Init` sets the player and draws both, and each enabling draws the marks again. The state comes
 * from the profile for the user's own player and from the player record for others.
 */
#include "game/social/avatars/Avatar.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/social/models/Player.h"

REGISTER_COMPONENT(Avatar);

void Avatar::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void Avatar::Describe(Fields& field)
{
    field("unknownAvatarSprite", unknownAvatarSprite);
    field.Required("avatarTexture", avatarTexture);
    field("playerStateVisualizer", playerStateVisualizer);
}

void Avatar::Init(std::shared_ptr<Tanks::Models::Player> shownPlayer)
{
    player = std::move(shownPlayer);
    // The picture sprite is a required field and needs no null check, unlike the placeholder,
    // which is optional.
    avatarTexture->Object().SetActive(false);
    Show();
    ShowPlayerState();
}

void Avatar::Show()
{
    if (unknownAvatarSprite)
        unknownAvatarSprite->Object().SetActive(true);
}

void Avatar::Hide()
{
    avatarTexture->Object().SetActive(false);
    if (unknownAvatarSprite)
        unknownAvatarSprite->Object().SetActive(false);
}

// Needs a player: both callers test the pointer before they ask.
bool Avatar::IsOwn() const
{
    return player->id == profile->profileId;
}

PlayerVisualState Avatar::GetPlayerState() const
{
    using enum PlayerVisualState;
    if (!player)
        return None;
    // The own player always counts as online, and his VIP mark follows the profile, not the
    // record.
    if (IsOwn())
        return profile->IsPlayerVIP() ? None | Online | Vip : None | Online;

    const PlayerVisualState state = player->isVip ? None | Vip : None;
    // A timestamp of 0 gives neither the online nor the offline mark, so a VIP with 0 gets the VIP
    // mark alone.
    if (player->lastActivityTimestamp == 0)
        return state;
    return state | (player->IsOnline() ? Online : Offline);
}

void Avatar::ShowPlayerState()
{
    // Enabling can come before `Init`, when there is no player yet.
    if (!player || !playerStateVisualizer)
        return;
    // The flag is touched only for the own player, so showing someone else first does not use up
    // the subscription, and repeated enabling does not add another.
    if (IsOwn() && !std::exchange(isSubscribed, true))
        broker->Receive<VipStatusUpdatedMessage>().Subscribe(BIND(ShowPlayerState));
    playerStateVisualizer->SetState(GetPlayerState());
}
