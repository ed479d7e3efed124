/*
 * Fills a row with a member's name, level, readiness and avatar, and opens the context menu for
 * him when the row is clicked. The widgets come from the fields bound in Describe, so SetPlayer
 * needs them in place.
 */
#include "game/matchmaking/squads/window/PlayerView.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Touchable.h"
#include "game/matchmaking/squads/window/SquadMenuBehaviour.h"
#include "game/server/ProfileInfo.h"
#include "game/social/avatars/Avatar.h"
#include "game/social/models/Player.h"

REGISTER_COMPONENT(PlayerView);

void PlayerView::Describe(Fields& field)
{
    field("nickName", nickName);
    field("score", score);
    field("avatar", avatar);
    field("readyIcon", readyIcon);
    field("notReadyIcon", notReadyIcon);
}

void PlayerView::OnWake()
{
    Object().Get<Touchable>()->clicked += BIND(OnClick);
}

void PlayerView::OnClick() const
{
    SquadMenuBehaviour::Instance()->ShowContextMenu(player);
}

void PlayerView::SetPlayer(SquadMember member)
{
    player = std::move(member);
    // Clamping comes before the cast, which could otherwise turn a large value negative:
    // 3000000000 becomes 2147483647, and -5 becomes 0.
    const auto experience = static_cast<int>(std::clamp<std::int64_t>(player->Experience(), 0, INT32_MAX));
    nickName->SetText(player->NickName());
    score->SetText(std::to_string(std::max(ProfileInfo::LevelForExperience(experience), 1)));
    SetReadiness(player->IsReady());

    const auto platform = EnumTableOf<SocialPlatform>().Find(player->Social().value_or(""));
    const auto& uid = player->UID();
    // Without both a known platform and a uid no avatar is requested. The name, level and
    // readiness are already set by then.
    if (!platform || !uid)
        return;
    Tanks::Models::Social identity;
    identity.platform = static_cast<SocialPlatform>(*platform);
    identity.uid = *uid;
    avatar->Init(std::make_shared<Tanks::Models::Player>(std::move(identity)));
    avatar->DownloadAvatar();
}

void PlayerView::SetReadiness(bool isReady) const
{
    readyIcon->SetActive(isReady);
    notReadyIcon->SetActive(!isReady);
}
