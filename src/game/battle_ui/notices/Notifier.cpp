/*
 * Shows one bonus or kill notice at a time, plus a separate warning for leaving the map. The
 * static calls look up an entry by the name of its bonus type, fill the shared labels and icon,
 * and start a routine that hides the notice again. Animate then adds the movement. All tweens go
 * into one list, which the next notice kills before it starts its own, so filling must come before
 * animating.
 */
#include "game/battle_ui/notices/Notifier.h"

#include "engine/async/Waits.h"
#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/tween/Tweened.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/PlayerLabels.h"
#include "game/battle_ui/statistics/StatTable.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/tools/TimedRoutines.h"
#include "game/media/audio/AudioDispatcher.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"
#include "game/units/core/VehicleController.h"

#include <algorithm>

REGISTER_COMPONENT(Notifier);

namespace {

// Counted from the moment the notice appears, so the pop-in takes the first 0.6 of these 3
// seconds.
constexpr float SHOWING_TIME = 3;
constexpr float BLINK_INTERVAL = 2;

// The pop-in: a quick first beat, then the rest settles.
constexpr float BEAT = 0.2f;
constexpr float SETTLING = 0.4f;
constexpr float POP_IN = BEAT + SETTLING;
constexpr float SHAKE = 0.05f;
constexpr Vector2 FOLDED_SIZE{98, 98};
constexpr Vector2 UNFOLDED_SIZE{400, 98};
constexpr float TOP_TEXT_Y = -100;
constexpr float BOTTOM_TEXT_Y = -150;
constexpr float TEXT_RISE = 30;

bool IsAnyOf(BonusType type, std::initializer_list<BonusType> types)
{
    return std::ranges::find(types, type) != types.end();
}

} // namespace

void BonusNotify::Describe(Fields& field)
{
    field.Required("topText", topText);
    field.Required("bottomText", bottomText);
    field.Required("bottomSprite", bottomSprite);
    field("bgSprite", bgSprite);
    field.Required("instance", instance);
}

void BonusNotify::SetDescription(std::string text) const
{
    topText->SetText(std::move(text));
}

void BonusNotify::SetCount(std::string text) const
{
    bottomText->SetText(std::move(text));
}

void BonusNotify::SetSprite(std::string_view name) const
{
    bottomSprite->SetPicture(name);
}

void Notifier::BonusData::Describe(Fields& field)
{
    field("name", name);
    field("locKey", locKey);
    field("sprite", sprite);
    field("objectsToActivate", objectsToActivate);
}

void Notifier::Describe(Fields& field)
{
    field("bonusNotify", bonusNotify);
    field.Required("outOfMapNotify", outOfMapNotify);
    field("bonusesData", bonusesData);
}

void Notifier::OnWake()
{
    // Must be set before SetBonusVisible below, which returns at once without an instance and
    // would leave the notice as the scene has it.
    instance = this;
    for (const BonusData& bonus : bonusesData)
        bonusesDataDic.Set(bonus.name, bonus);
    SetBonusVisible(false);

    Dispatcher::Subscribe(EventId::OnStatTableChangeVisibility, BIND(OnWindowChangeVisibility));
    Dispatcher::Subscribe(EventId::OnBattleSettingsChangeVisibility, BIND(OnWindowChangeVisibility));
}

void Notifier::OnWindowChangeVisibility(const EventInfo_B& visible)
{
    // Only the opening of a window matters. Closing it does not bring the notice back.
    if (visible.bool1)
        SetBonusVisible(false);
}

void Notifier::SetBonusVisible(bool visible)
{
    if (!instance)
        return;

    instance->bonusNotify.instance->SetActive(visible);
    if (!visible)
        instance->DeactivateBonusObjects();
    // Sent for hiding as well as showing. BattleSettings closes itself on true and ignores false,
    // so the two can listen to each other without a loop.
    Dispatcher::Send(EventId::OnNotifierChangeVisibility, EventInfo_B(visible));
}

void Notifier::DeactivateBonusObjects() const
{
    for (const BonusData& bonus : bonusesData) {
        for (const Ref<SceneObject>& object : bonus.objectsToActivate)
            object->SetActive(false);
    }
}

const Notifier::BonusData* Notifier::FindBonus(BonusType type)
{
    // The key is the enumerator's name, so an entry whose name in the scene differs from it is not
    // found.
    return instance ? instance->bonusesDataDic.Find(EnumName(type)) : nullptr;
}

const Notifier::BonusData* Notifier::ExpectBonus(BonusType type)
{
    const BonusData* bonus = FindBonus(type);
    // A scene without a notifier is normal and stays silent; only a notifier that lacks the entry
    // is logged.
    if (instance && !bonus)
        Logger::Error(fmt::format("Cant show Notifier for bonus {}", type));
    return bonus;
}

void Notifier::ShowBonus(BonusType type, int amount)
{
    if (const BonusData* bonus = ExpectBonus(type)) {
        ShowBonus(bonus->name, bonus->sprite, Localizer::GetText(bonus->locKey), amount,
                  BattleController::BonusGetSound());
        instance->Animate(type);
    }
}

void Notifier::ShowBonus_OnMySideAtk(const std::string& victimName)
{
    ShowKill(BonusType::Kill, victimName);
}

void Notifier::ShowBonus_OnMySideAssistAtk(const std::string& victimName)
{
    ShowKill(BonusType::KillAssist, victimName);
}

// A missing entry is skipped without a log, unlike in ShowBonus. The amount of 0 leaves the count
// empty, and the null clip means no sound.
void Notifier::ShowKill(BonusType type, const std::string& victimName)
{
    if (const BonusData* bonus = FindBonus(type)) {
        ShowBonus(bonus->name, bonus->sprite, Localizer::GetText(bonus->locKey, PlayerLabels::OneLine(victimName)), 0,
                  nullptr);
        instance->Animate(type);
    }
}

void Notifier::ShowBonus_Extrakill(BonusType type)
{
    // Relies on the order of the enumerators: the types of a series must stay between Multikill
    // and Expendable.
    if (type < BonusType::Multikill || type > BonusType::Expendable)
        return;

    if (const BonusData* bonus = ExpectBonus(type)) {
        ShowBonus(bonus->name, bonus->sprite, Localizer::GetText(bonus->locKey), 0, nullptr);
        // Animated as a plain kill, so the stretched sprite is taken from the Kill entry, which
        // has to exist with at least one object.
        instance->Animate(BonusType::Kill);
    }
}

void Notifier::ShowBonus(const std::string& bonusName, const std::string& sprite, const std::string& text, int amount,
                         const std::shared_ptr<SoundClip>& clip)
{
    const BonusData* bonus = instance ? instance->bonusesDataDic.Find(bonusName) : nullptr;
    if (!bonus)
        return;

    // Played before the check for the statistics table, so the sound is heard even when the table
    // keeps the notice from showing.
    if (const Ref<VehicleController> me = BattleController::MyVehicle(); me && clip)
        AudioDispatcher::PlayClipAtPosition(clip, me->Object().Position());
    // The flag is read and cleared in one step, also before the table check. A notice suppressed
    // by the table thus uses it up, and a later, unrelated one does not turn red.
    const bool isSeries = std::exchange(BattleController::Extrakill, false);
    if (StatTable::OnScreen())
        return;

    Notifier& self = *instance;
    // Everything is switched off before the new entry's objects are switched on, so an object
    // listed by two entries ends up on.
    self.DeactivateBonusObjects();
    for (const Ref<SceneObject>& object : bonus->objectsToActivate)
        object->SetActive(true);

    // Without this the former notice's timer would hide the new one. With notices at 0 s and 2 s,
    // the first timer would fire at 3 s and leave the second only 1 s on screen.
    self.disappearRoutine.Stop();
    for (const TweenHandle& tween : std::exchange(self.tweens, {}))
        tween.Kill();

    self.bonusNotify.SetSprite(sprite);
    self.bonusNotify.topText->SetColor(isSeries ? Color::RED : Color::WHITE);
    // Both texts restart from empty, so nothing of the former notice shows while the count runs up
    // and the description is filled in.
    self.SetLabelValue(0);
    self.SetDescrValue("");
    self.tweens = {Tweened(instance, &Notifier::LabelValue, &Notifier::SetLabelValue).To(amount, POP_IN),
                   Tweened(instance, &Notifier::DescrValue, &Notifier::SetDescrValue).To(text, BEAT)};
    SetBonusVisible(true);
    self.disappearRoutine = self.Disappear();
}

Routine Notifier::Disappear()
{
    co_await Seconds(SHOWING_TIME);
    SetBonusVisible(false);
}

void Notifier::SetLabelValue(int value)
{
    labelValue = value;
    // Zero gives an empty label instead of a "0", both for notices without an amount and at the
    // start of the count.
    bonusNotify.SetCount(value < 1 ? "" : ToText(value, "N0", GameData::cultureInfo));
}

void Notifier::SetDescrValue(const std::string& value)
{
    descrValue = value;
    bonusNotify.SetDescription(value);
}

// Starts every movement from a fixed pose, because killed tweens may have left the objects halfway
// through theirs.
void Notifier::Animate(BonusType type)
{
    using enum BonusType;
    const Ref<SceneObject> icon = &bonusNotify.bottomSprite->Object();
    const Ref<SceneObject> topText = &bonusNotify.topText->Object();
    const Ref<SceneObject> bottomText = &bonusNotify.bottomText->Object();
    // The entry's first object must carry a Sprite, as Unfold uses it without a check.
    const Ref<SceneObject> stretched = ItemAt(instance->bonusesDataDic.At(EnumName(type)).objectsToActivate, 0);

    if (bonusNotify.bgSprite)
        Unfold(bonusNotify.bgSprite);
    Unfold(stretched->Get<Sprite>());
    stretched->SetLocalRotation(NO_ROTATION);
    tweens.push_back(TweenLocalTurn(stretched, {0, 0, 180}, BEAT));

    bonusNotify.bottomSprite->SetScale(Vector2(IsAnyOf(type, {Silver, Gold, Experience, Fuel, Health}) ? 2 : 1));
    icon->SetLocalRotation(NO_ROTATION);
    Pop(icon, type == Kill ? 2 : 1.5f);

    // The slow types rise over the whole 0.6 s and speed up on the way; the others arrive within
    // 0.2 s and slow down. Both go from -130 to -100.
    const bool risesSlowly = IsAnyOf(type, {Fuel, Boost, Attack, Health, KillAssist, Kill, Megakill});
    topText->SetLocalPosition({0, TOP_TEXT_Y - TEXT_RISE, 0});
    tweens.push_back(TweenLocalY(topText)
                         .To(TOP_TEXT_Y, risesSlowly ? POP_IN : BEAT)
                         .Eased(risesSlowly ? Easing::InQuad : Easing::OutQuad));

    bottomText->SetLocalPosition({0, BOTTOM_TEXT_Y - TEXT_RISE, 0});
    tweens.push_back(TweenLocalY(bottomText).To(BOTTOM_TEXT_Y, POP_IN));
    Pop(bottomText, 1.5f);

    // The shakes move by an offset from the current place, so a shake cut short would otherwise
    // shift the notice a little more each time. The second begins at 0.65 s, one SHAKE after the
    // first.
    Object().SetLocalPosition(Vector3(0));
    tweens.push_back(TweenLocalY(&Object()).By(6, SHAKE).Looped(2).After(POP_IN));
    tweens.push_back(TweenLocalY(&Object()).By(3, SHAKE).Looped(2).After(POP_IN + SHAKE));
}

// Holds the sprite at 98 by 98 for the first 0.2 s, then widens it to 400 until 0.6 s. The height
// stays the same.
void Notifier::Unfold(const Ref<Sprite>& sprite)
{
    sprite->SetSize(FOLDED_SIZE);
    tweens.push_back(Tweened(sprite, &Sprite::Size, &Sprite::SetSize).To(UNFOLDED_SIZE, SETTLING).After(BEAT));
}

// Grows to the given scale by 0.2 s and is back at 1 by 0.6 s, in step with Unfold.
void Notifier::Pop(const Ref<SceneObject>& object, float scale)
{
    object->SetLocalScale(Vector3(1));
    tweens.push_back(TweenLocalScale(object).To(Vector3(scale), BEAT));
    tweens.push_back(TweenLocalScale(object).To(Vector3(1), SETTLING).After(BEAT).Eased(Easing::InQuart));
}

void Notifier::ShowOutOfMapNotify()
{
    // Repeated calls while the warning is up are ignored, so the fading is not restarted by each
    // of them.
    if (!instance || instance->outOfMapRoutine.IsRunning())
        return;

    instance->outOfMapNotify->Object().SetActive(true);
    instance->outOfMapRoutine =
        RunOn(*instance, [] { return MiscToolsCommon::FadingRoutine(instance->outOfMapNotify, BLINK_INTERVAL, 0); });
}

void Notifier::StopOutOfMapNotify()
{
    if (!instance)
        return;

    instance->outOfMapNotify->Object().SetActive(false);
    // Stopping the routine also lets the next ShowOutOfMapNotify pass its check for a running one.
    instance->outOfMapRoutine.Stop();
}
