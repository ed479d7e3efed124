/*
 * Draws the marker above a tank: name, clan, flag, avatar, health, award, short-lived signs and
 * rising damage numbers. SetVehicle assigns a unit and clears what the last one left, and ReStart
 * then fills in the texts, for which the marker must be active in the scene. On late updates Place
 * projects the unit's head into the interface camera's view, scales the marker by depth and
 * notices a changed name. Battle events recolour or refill the marker and switch the killer sign,
 * while damage numbers run as routines on labels copied once in OnWake.
 */
#include "game/battle_ui/markers/TankIndicator.h"

#include "engine/async/Waits.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/battle/StaticContainer.h"
#include "game/battle_ui/PlayerLabels.h"
#include "game/battle_ui/markers/IndicatorFlag.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/social/avatars/Avatar.h"
#include "game/social/models/Player.h"
#include "game/startup/GameData.h"
#include "game/ui/elements/ConditionHelper.h"
#include "game/ui/indicators/ProgressBar.h"
#include "game/units/consumables/ConsumableInfo.h"
#include "game/units/core/VehicleController.h"

#include <algorithm>

REGISTER_COMPONENT(TankIndicator);

namespace {

constexpr float HEAD_HEIGHT = 2.134f;
constexpr float VANISHING_DEPTH = 180; ///< Where the marker would have shrunk to nothing.
constexpr float OFF_SCREEN = -10000;
constexpr int MAX_NAME_LENGTH = 14;
constexpr float AWARD_RISE = 50;
constexpr float KILLER_SIGN_GAP = 5;
constexpr float DAMAGE_NUMBER_START_HEIGHT = 50;

/// The controller forgets the last offender at the normal priority.
constexpr int BEFORE_THE_CONTROLLER = 2;

} // namespace

bool UsedConsumableData::IsLive() const
{
    return Time::Real() < showingTime + GameData::tankIndicatorUsedConsumableShowingTime;
}

void TankIndicator::Construct(Ref<IMessageBrokerGlobal> broker)
{
    broker->Receive<OnLanguageChangeMessage>().Subscribe(BIND(AlignSprKillerAim));
}

void TankIndicator::Describe(Fields& field)
{
    field.Required("wrapper", wrapper);
    field.Required("wrapperTankIndicator", wrapperTankIndicator);
    field.Required("awardGroup", awardGroup);
    field.Required("lblAward", lblAward);
    field.Required("progressBar", progressBar);
    field.Required("playerName", playerName);
    field.Required("clanName", clanName);
    field("clanNameWrapper", clanNameWrapper);
    field.Required("flag", flag);
    field.Required("avatar", avatar);
    field.Required("sprKillerAim", sprKillerAim);
    field("chatMessageWrapper", chatMessageWrapper);
    field("chatMessage", chatMessage);
    field("usedConsumableWrapper", usedConsumableWrapper);
    field("usedConsumableSprite", usedConsumableSprite);
    field.Required("lblPopupDamageOriginal", lblPopupDamageOriginal);
    field("conditionHelper", conditionHelper);
    field("friendProgressbarBgColor", friendProgressbarBgColor);
    field("friendProgressbarFillerColor", friendProgressbarFillerColor);
    field("enemyProgressbarBgColor", enemyProgressbarBgColor);
    field("enemyProgressbarFillerColor", enemyProgressbarFillerColor);
    field("useConsumableSpritesWithFrame", useConsumableSpritesWithFrame);
    field("minScaleRatio", minScaleRatio);
    field("pixelsIndicatorUpToPer1000M", pixelsIndicatorUpToPer1000M);
    field("popupItemsCount", popupItemsCount);
    field("popupDamageAnimationTime", popupDamageAnimationTime);
    field("popupDamageAnimationDistance", popupDamageAnimationDistance);
    field("popupDamageAnimationMaxScale", popupDamageAnimationMaxScale);
    field("dissolutionMoment", dissolutionMoment);
    field("popupDamageAnimationScalingExtremum", popupDamageAnimationScalingExtremum);
}

void TankIndicator::OnWake()
{
    camera2d = InterfaceCamera::Main();
    // The base for ReStart, which sets this plus the rise, so repeated calls do not push the group
    // higher.
    awardGroupDefPos = awardGroup->LocalPosition();
    playerName->SetMaxCharacters(MAX_NAME_LENGTH);
    sprKillerAim->Object().SetActive(false);
    HideExpiredSigns();
    CreateDamageNumbers();

    Dispatcher::Subscribe(EventId::TankKilled, BIND(OnTankKilled), BEFORE_THE_CONTROLLER);
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(OnMainTankAppeared));
    Dispatcher::Subscribe(EventId::TankJoinedBattle, BIND(OnTankAppeared));
    Dispatcher::Subscribe(EventId::TankRespawned, BIND(OnTankAppeared));
}

void TankIndicator::SetVehicle(Ref<VehicleController> unit)
{
    vehicle = std::move(unit);

    // Nothing of the previous unit may stay on a marker that is used again.
    sprKillerAim->Object().SetActive(false);
    chatMessageData.reset();
    usedConsumableData.reset();
    HideExpiredSigns();
    SetAward(0);
}

// True without a unit and also for the player's own one; IndicatorFlag's settings and
// OnTankAppeared then leave the marker alone.
bool TankIndicator::IsFree() const
{
    return !vehicle || vehicle->PlayerId() == BattleController::MyPlayerId();
}

void TankIndicator::SetHidden(bool value)
{
    hidden = value;
    wrapper->SetActive(!hidden);
    // A number left half-way would otherwise reappear with the marker. On showing, Place runs at
    // once, as late updates skip it while hidden and the old position is out of date.
    if (hidden)
        ClearDamageNumbers();
    else
        Place();
}

void TankIndicator::SetAward(int value)
{
    // A negative value counts as 0, and 0 hides the group.
    award = std::max(value, 0);
    awardGroup->SetActive(award > 0);
    lblAward->SetText(std::to_string(award));
}

SceneObject& TankIndicator::ClanNameWrapper() const
{
    return clanNameWrapper ? *clanNameWrapper : clanName->Object();
}

void TankIndicator::ReStart()
{
    if (!vehicle || !Object().IsActiveInScene())
        return;

    ClanNameWrapper().SetActive(!vehicle->data->clanName.empty());
    clanName->SetText(PlayerLabels::OneLine(vehicle->data->clanName));
    awardGroup->SetLocalPosition(awardGroupDefPos + Axis::UP * AWARD_RISE);
    RestoreIndicatorProp();
}

void TankIndicator::RestoreIndicatorProp()
{
    ShowPlayerName();
    // The country is set first, since ApplyAvatarOption then decides whether the flag is seen at
    // all.
    flag->ShowCountry(vehicle->data->country);
    flag->ApplyAvatarOption();
    Colorize();
}

void TankIndicator::ShowPlayerName()
{
    // Kept as it came, not as OneLine returns it, because Place compares it with the unit's name.
    // An altered text would differ at each comparison and refill the marker every time.
    shownName = vehicle->PlayerName();
    playerName->SetText(PlayerLabels::OneLine(shownName));
    AlignSprKillerAim();
}

void TankIndicator::Colorize()
{
    const Ref<VehicleController> me = BattleController::MyVehicle();
    // Friend or enemy is relative to the player's unit. Before that exists nothing is coloured,
    // and OnMainTankAppeared calls again.
    if (!me || !vehicle)
        return;

    const bool isFriend = StaticContainer::AreFriends(me, vehicle);
    // Where the content has a helper it takes over the look, with state 0 for friends and 1 for
    // enemies, and the four colours are not applied.
    if (conditionHelper) {
        conditionHelper->SetState(isFriend ? 0 : 1);
        return;
    }
    progressBar->SetBarColor(isFriend ? friendProgressbarFillerColor : enemyProgressbarFillerColor);
    progressBar->SetBGColor(isFriend ? friendProgressbarBgColor : enemyProgressbarBgColor);
}

void TankIndicator::RedrawHealthBar(int health)
{
    const int most = vehicle ? vehicle->MaxArmor() : 0;
    // The casts keep the fraction: 450 of 600 gives 0.75, where whole numbers would give 0. With
    // no unit or no armour the bar is empty, which avoids dividing by zero.
    progressBar->SetPercentage(most > 0 ? static_cast<float>(health) / static_cast<float>(most) : 0);
}

void TankIndicator::GetAvatar()
{
    const TankData& record = *vehicle->data;
    if (record.socialPlatform == SocialPlatform::Undefined || record.socialUID.empty()) {
        avatar->Hide();
        return;
    }
    Tanks::Models::Social social;
    social.platform = record.socialPlatform;
    social.uid = record.socialUID;
    avatar->Init(std::make_shared<Tanks::Models::Player>(std::move(social)));
    avatar->DownloadAvatar();
}

void TankIndicator::OnLateUpdate()
{
    if (!hidden && BattleController::MyVehicle())
        Place();
}

void TankIndicator::Place()
{
    const Ref<VehicleController> me = BattleController::MyVehicle();
    const Ref<Camera> camera = Camera::Main();
    // A depth of 0 or less is behind the camera. The marker is then moved away and not
    // deactivated, so the active state of wrapper stays with SetHidden.
    if (!me || !vehicle || !camera || camera->WorldToViewport(vehicle->Object().Position()).z <= 0) {
        wrapperTankIndicator->SetPosition(Object().Forward() * OFF_SCREEN);
        return;
    }

    const Vector3 feet = vehicle->Object().Position();
    const Vector3 head = camera->WorldToViewport(feet + Axis::UP * HEAD_HEIGHT);
    // The rise grows with the distance from the player's unit: with 40 per 1000, a unit 500 away
    // is lifted by 20.
    const float rise = Distance(me->Object().Position(), feet) * pixelsIndicatorUpToPer1000M * 0.001f;
    wrapperTankIndicator->SetPosition(camera2d->ViewportToWorld(head) + Axis::UP * rise);
    // Depth 90 gives a scale of 0.5. From 180 on the difference is 0 or less and minScaleRatio
    // takes over.
    wrapper->SetLocalScale(Vector3(std::max(std::min(1 - head.z / VANISHING_DEPTH, 1.f), minScaleRatio)));

    if (vehicle->PlayerName() != shownName)
        RestoreIndicatorProp();
    HideExpiredSigns();
}

// A sign without data counts as expired, which is why SetVehicle resets both and then calls this.
// Either wrapper may be absent from the content.
void TankIndicator::HideExpiredSigns()
{
    if (chatMessageWrapper && !(chatMessageData && chatMessageData->IsLive()))
        chatMessageWrapper->SetActive(false);
    if (usedConsumableWrapper && !(usedConsumableData && usedConsumableData->IsLive()))
        usedConsumableWrapper->SetActive(false);
}

void TankIndicator::SetupChatMessage(const BattleChatPanelItemData& data)
{
    chatMessageData = data;
    chatMessage->SetText(data.Message());
    chatMessageWrapper->SetActive(true);
}

void TankIndicator::SetupUsedConsumable(const UsedConsumableData& data)
{
    const std::shared_ptr<ConsumableInfo> info = GameData::consumableInfos.GetOr(data.consumableId);
    // An unknown consumable leaves the present sign as it is.
    if (!info)
        return;

    usedConsumableData = data;
    usedConsumableSprite->SetPicture(info->GetIcon(useConsumableSpritesWithFrame));
    usedConsumableWrapper->SetActive(true);
}

void TankIndicator::AlignSprKillerAim()
{
    if (Object().IsActiveInScene())
        AlignKillerSignAfterLayout();
}

Routine TankIndicator::AlignKillerSignAfterLayout()
{
    // The name's text may have changed in this frame, so its area is read only at the end of it.
    co_await EndOfFrame();

    // In their common parent's units, so that the gap shrinks with the marker.
    Vector3 position = sprKillerAim->Object().LocalPosition();
    // The right edge of the name plus the gap: a name at 10 whose area reaches to 60 puts the sign
    // at 75.
    position.x = playerName->Object().LocalPosition().x + playerName->LocalArea().Max().x + KILLER_SIGN_GAP;
    sprKillerAim->Object().SetLocalPosition(position);
}

void TankIndicator::OnTankKilled(const EventInfo_II& kill)
{
    const int victimId = kill.int1;
    const int killerId = kill.int2;
    if (victimId == killerId || !vehicle)
        return;

    const int myId = BattleController::MyPlayerId();
    // When the player dies, his killer's marker gets the sign and the other markers lose it. When
    // he then kills that offender, the sign goes out; LastOffender is still known here owing to
    // the priority of the subscription.
    if (victimId == myId)
        sprKillerAim->Object().SetActive(killerId == vehicle->PlayerId());
    else if (killerId == myId && victimId == BattleController::LastOffender())
        sprKillerAim->Object().SetActive(false);
}

void TankIndicator::OnMainTankAppeared()
{
    if (Object().IsActiveInScene())
        Colorize();
}

void TankIndicator::OnTankAppeared(const EventInfo_I& player)
{
    // The ids are compared, since a marker hears of other players' tanks too.
    if (!IsFree() && vehicle->PlayerId() == player.int1)
        RestoreIndicatorProp();
}

void TankIndicator::CreateDamageNumbers()
{
    SceneObject& original = lblPopupDamageOriginal->Object();
    // The original stays inactive as a template, and only its copies are shown.
    original.SetActive(false);
    for (int i = 0; i < popupItemsCount; ++i)
        lblPopupDamage.push_back(original.Copy({.parent = original.Parent()})->Get<Label>());
    ClearDamageNumbers();

    lblPopupDamageStartScale = lblPopupDamageOriginal->Scale().x;
    // These guard the animation: min_element needs at least one label, the time is a divisor, and
    // an extremum strictly between 0 and 1 keeps both divisions in DamageNumberScale from a zero.
    usePopupDamageAnimation = popupItemsCount > 0 && popupDamageAnimationTime > 0 && popupDamageAnimationDistance > 0 &&
                              lblPopupDamageStartScale > 0 &&
                              lblPopupDamageStartScale <= popupDamageAnimationMaxScale &&
                              popupDamageAnimationScalingExtremum > 0 && popupDamageAnimationScalingExtremum < 1;
    if (!usePopupDamageAnimation)
        Logger::Info("Wrong Parameters for PopupDamage!", this);
}

void TankIndicator::ClearDamageNumbers()
{
    popupDamageLabelAnimationRoutine.Stop();
    for (const Ref<Label>& label : lblPopupDamage) {
        if (!label)
            continue;
        // This also ends a loop in RaiseDamageNumber, which goes on only while its label is
        // active. Alpha 0 then makes the label a first choice for the next number.
        label->Object().SetActive(false);
        label->SetAlpha(0);
    }
}

void TankIndicator::AnimateLblPopupDamage(int damage, Vector3 /*point*/)
{
    if (!usePopupDamageAnimation || !Object().IsActiveInScene())
        return;

    // The faintest number is finished or nearest to its end. With alphas 0.4, 0 and 1.25 the
    // second is taken.
    const Ref<Label> faintest =
        *std::ranges::min_element(lblPopupDamage, {}, [](const Ref<Label>& label) { return label->Alpha(); });
    faintest->SetText(std::to_string(damage));
    // If even the faintest is still rising, it only changes its text and goes on from where it is;
    // two routines on one label would both set its position and alpha.
    if (!faintest->Object().IsActiveSelf())
        popupDamageLabelAnimationRoutine = RaiseDamageNumber(faintest);
}

bool TankIndicator::IsDamageNumber(const Label& label) const
{
    return std::ranges::any_of(lblPopupDamage, [&](const Ref<Label>& number) { return number.Get() == &label; });
}

Routine TankIndicator::RaiseDamageNumber(Ref<Label> label)
{
    label->Object().SetActive(true);
    // The progress goes from 0 to 1 over popupDamageAnimationTime. With a dissolutionMoment of
    // 0.6, alpha is 1.25 at progress 0.5, 1 at 0.6 and 0.5 at 0.8, so the fading is seen from that
    // moment on.
    for (float progress = 0; progress < 1 && label->Object().IsActiveInScene();) {
        label->Object().SetLocalPosition({0, DAMAGE_NUMBER_START_HEIGHT + progress * popupDamageAnimationDistance, 0});
        label->SetScale(Vector2(DamageNumberScale(progress)));
        // Above 1 at first, which also tells the older of two opaque numbers.
        label->SetAlpha((1 - progress) / (1 - dissolutionMoment));
        progress += Time::Delta() / popupDamageAnimationTime;
        co_await EndOfFrame();
    }
    label->SetAlpha(0);
    label->Object().SetActive(false);
}

float TankIndicator::DamageNumberScale(float progress) const
{
    const float peak = popupDamageAnimationScalingExtremum;
    // Grows up to the peak and shrinks back to the start. With a peak of 0.25, progress 0.125 and
    // 0.625 both give a growth of 0.5, so between scales 1 and 2 the number has 1.5 at either.
    const float growth = progress <= peak ? progress / peak : (1 - progress) / (1 - peak);
    return Lerp(lblPopupDamageStartScale, popupDamageAnimationMaxScale, growth);
}
