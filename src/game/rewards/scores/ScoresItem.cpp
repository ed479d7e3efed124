/*
 * Implements the rows of the leaderboard lists: players, clans, an entry that opens the clans web
 * page, and a relay for trigger contacts. Init hands a player or clan row its model and fills the
 * labels, picture and state from it, while the shared base supplies the click target, layout,
 * colour codes and scroll position. Clicks are wired in OnWake but do nothing on those rows until
 * Init has brought a model and a menu of the matching kind. The profile from Construct decides
 * which row is the player's own, so it has to be there before Init.
 */
#include "game/rewards/scores/ScoresItem.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutRect.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/MiscTools.h"
#include "game/server/ProfileInfo.h"
#include "game/server/pages/WebPageManager.h"
#include "game/social/SocialSettings.h"
#include "game/social/avatars/Avatar.h"
#include "game/social/clans/Clan.h"
#include "game/social/menus/MenuBehaviour.h"
#include "game/social/menus/ScoresMenuBehaviourClan.h"
#include "game/social/menus/ScoresMenuBehaviourPlayer.h"
#include "game/social/models/Player.h"
#include "game/ui/elements/ClanStateVisualizer.h"
#include "game/ui/elements/PlayerStateVisualizer.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(ScoresItemPlayer);
REGISTER_COMPONENT(ScoresItemClan);
REGISTER_COMPONENT(ScoresItemCreateClan);
REGISTER_COMPONENT(ScoresItemCollision);

namespace {

/// Own rows stand out from the tinted ones.
const Color OWN_ROW_TEXT = Color::WHITE;

std::string Invariant(int number)
{
    return ToText(number, "N0");
}

} // namespace

void ScoresItem::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void ScoresItem::Describe(Fields& field)
{
    field("colorNamePlace", colorNamePlace);
    field("colorName", colorName);
    field("collisionHandler", collisionHandler);
    field("deltaParent", deltaParent);
    field("lblDelta", lblDelta);
}

void ScoresItem::OnWake()
{
    // May be null on a template without a touch area; the derived OnWake methods check it before
    // they subscribe.
    uiItem = Object().Get<Touchable>();
    layout = Object().Get<LayoutRect>();
}

float ScoresItem::ScrollPosition() const
{
    // The finite check comes first because clamping does not remove a NaN. Such a value gives 0,
    // while 1.3 gives 1.
    return std::isfinite(scrollPosition) ? std::clamp(scrollPosition, 0.f, 1.f) : 0.f;
}

std::string ScoresItem::ColorCode(Color color)
{
    // Clamped before scaling, so a channel always fits two hex digits. The fraction is dropped:
    // 0.5 becomes 127, written 7F, and opaque white gives "^CFFFFFFFF".
    const auto channel = [](float value) { return static_cast<int>(std::clamp(value, 0.f, 1.f) * 255); };
    return fmt::format("^C{:02X}{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b),
                       channel(color.a));
}

// Players.

void ScoresItemPlayer::Describe(Fields& field)
{
    ScoresItem::Describe(field);
    field.Required("nameLabel", nameLabel);
    field.Required("scoreLabel", scoreLabel);
    field("sprFlag", sprFlag);
    field("avatar", avatar);
    field("playerStateVisualizer", playerStateVisualizer);
}

Ref<ScoresItemPlayer> ScoresItemPlayer::Init(std::shared_ptr<Tanks::Models::Player> model, int itemPlace,
                                             std::string country, Ref<MenuBehaviour> behaviour)
{
    // Has to come first: the calls below read the player, and IsOwn is false without one. The
    // model must not be null.
    player = std::move(model);
    if (deltaParent)
        deltaParent->SetActive(false);
    SetVisualState();
    SetPlace(itemPlace);
    SetScore(player->score);
    countryCode = std::move(country);
    // Without a country code the flag is hidden, so a row does not show a flag left from its
    // template.
    if (sprFlag) {
        sprFlag->Object().SetActive(!countryCode.empty());
        if (!countryCode.empty())
            sprFlag->SetPicture(countryCode);
    }
    UpdateNameLabel(player->nickName);
    if (IsOwn()) {
        nameLabel->SetColor(OWN_ROW_TEXT);
        scoreLabel->SetColor(OWN_ROW_TEXT);
    }
    ShowAvatar();
    scoresMenuBehaviourPlayer = std::move(behaviour);
    return this;
}

void ScoresItemPlayer::UpdateData(std::shared_ptr<Tanks::Models::Player> model)
{
    // Replaces the model and refreshes only the state and the avatar. The name, place and score
    // labels keep their text until their own setters are called.
    player = std::move(model);
    SetVisualState();
    ShowAvatar();
}

void ScoresItemPlayer::OnWake()
{
    ScoresItem::OnWake();
    if (uiItem)
        uiItem->clicked += BIND(OnClick);
}

void ScoresItemPlayer::OnClick()
{
    // The cast gives null for a missing menu or one of another kind, and the click is then
    // ignored.
    if (const auto menu = scoresMenuBehaviourPlayer.As<ScoresMenuBehaviourPlayer>(); menu && player)
        menu->ShowContextMenu(&Object(), Object().Get<LayoutRect>(), player);
}

bool ScoresItemPlayer::IsOwn() const
{
    return player && player->id == profile->profileId;
}

void ScoresItemPlayer::ShowAvatar()
{
    const Ref<ISocialService> network = SocialSettings::GetSocialService();
    // The player's own avatar is loaded only while logged in to the social network; a missing
    // service counts as not logged in. Other players' avatars do not depend on it.
    if (!avatar || (IsOwn() && (!network || !network->IsLoggedIn())))
        return;
    avatar->Init(player);
    avatar->DownloadAvatar();
}

void ScoresItemPlayer::SetVisualState()
{
    if (!playerStateVisualizer)
        return;
    // For other players the VIP mark comes from the row's model. The own row asks the profile
    // instead, so it can follow a change that the model has not received.
    if (!IsOwn())
        return playerStateVisualizer->SetState(player->isVip ? PlayerVisualState::Vip : PlayerVisualState::None);

    playerStateVisualizer->SetState(profile->IsPlayerVIP() ? PlayerVisualState::Self | PlayerVisualState::Vip
                                                           : PlayerVisualState::Self);
    // This method runs again from UpdateData and from the message handler itself, so the flag
    // keeps the row to a single subscription. Rows of other players do not subscribe.
    if (!std::exchange(isSubscribed, true))
        broker->Receive<VipStatusUpdatedMessage>().Subscribe(BIND(OnVipStatusUpdated));
}

void ScoresItemPlayer::OnVipStatusUpdated(const VipStatusUpdatedMessage&)
{
    SetVisualState();
}

void ScoresItemPlayer::SetPlace(int value)
{
    place = value;
    // Before Init there is no player, and only the number is stored.
    if (player)
        UpdateNameLabel(player->nickName);
}

bool ScoresItemPlayer::IsHighlightedItem() const
{
    return IsOwn();
}

void ScoresItemPlayer::UpdateNameLabel(const std::string& name)
{
    if (!player)
        return;
    // The name is written back to the model so that a later SetPlace, which reads it from there,
    // does not bring the old one back. The model is shared, so its other holders see the new name
    // too.
    player->nickName = name;
    // Place 3 and the name "Ann" read "3. Ann", with the number in the place colour and the rest,
    // dot included, in the name colour.
    nameLabel->SetText(ColorCode(colorNamePlace) + MiscTools::GetCultureSpecificFormatOfNumber(place) +
                       ColorCode(colorName) + ". " + name);
}

void ScoresItemPlayer::SetScore(std::optional<int> value)
{
    score = value;
    // An empty score is stored, but the label keeps its earlier text.
    if (score)
        scoreLabel->SetText(Invariant(*score));
}

// Clans.

void ScoresItemClan::Describe(Fields& field)
{
    ScoresItem::Describe(field);
    field.Required("nameLabel", nameLabel);
    field.Required("scoreLabel", scoreLabel);
    field("sprClanImage", sprClanImage);
    field("clanStateVisualizer", clanStateVisualizer);
}

Ref<ScoresItemClan> ScoresItemClan::Init(std::shared_ptr<Clan> model, int itemPlace, Ref<MenuBehaviour> behaviour)
{
    // Set before the state, because IsHighlightedItem compares this clan with the profile's.
    clan = std::move(model);
    if (clanStateVisualizer)
        clanStateVisualizer->SetState(IsHighlightedItem() ? ClanVisualState::Self : ClanVisualState::None);
    SetPlace(itemPlace);
    SetScore(clan->score);
    // A clan without an image leaves the sprite with the picture it already has.
    if (sprClanImage && !clan->image.empty())
        sprClanImage->SetPicture(clan->image);
    scoresMenuBehaviourClan = std::move(behaviour);
    return this;
}

void ScoresItemClan::OnWake()
{
    ScoresItem::OnWake();
    if (uiItem)
        uiItem->clicked += BIND(OnClick);
}

void ScoresItemClan::OnClick()
{
    if (const auto menu = scoresMenuBehaviourClan.As<ScoresMenuBehaviourClan>(); menu && clan)
        menu->ShowContextMenu(&Object(), Object().Get<LayoutRect>(), clan);
}

void ScoresItemClan::SetPlace(int value)
{
    place = value;
    if (clan)
        UpdateNameLabel(clan->name);
}

bool ScoresItemClan::IsHighlightedItem() const
{
    // False for a player without a clan, so no clan row stands out then.
    return clan && profile->Clan() && profile->Clan()->id == clan->id;
}

void ScoresItemClan::UpdateNameLabel(const std::string& name)
{
    // Unlike the player's row, the name is not stored in the model, so the next SetPlace writes
    // the clan's own name again. The dot takes the place colour here.
    nameLabel->SetText(ColorCode(colorNamePlace) + MiscTools::GetCultureSpecificFormatOfNumber(place) + ". " +
                       ColorCode(colorName) + name);
}

void ScoresItemClan::SetScore(std::optional<int> value)
{
    score = value;
    if (score)
        scoreLabel->SetText(Invariant(*score));
}

// The rest.

void ScoresItemCreateClan::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo,
                                     Ref<WebPageManager> pages)
{
    ScoresItem::Construct(globalBroker, profileInfo);
    webPageManager = pages;
}

void ScoresItemCreateClan::OnWake()
{
    ScoresItem::OnWake();
    if (uiItem)
        uiItem->clicked += BIND(OnClick);
}

void ScoresItemCreateClan::OnClick()
{
    webPageManager->OpenClansWebPage();
}

void ScoresItemCollision::OnTriggerEntered(Collider& other)
{
    // Without a handler the contact is dropped.
    if (contact)
        contact(Ref<Collider>(&other));
}
