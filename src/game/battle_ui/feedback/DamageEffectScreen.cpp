/*
 * Tints the screen at a hit on the player and fades the tint again. A hit sets the target colour,
 * adds to a running sum of recent damage and starts Fade unless it is running. Fade reads both
 * values as it goes, so a hit during a fade alters it without restarting it. OnUpdate drains the
 * sum over time and switches the sprite off once it has been idle for a while.
 */
#include "game/battle_ui/feedback/DamageEffectScreen.h"

#include "engine/async/Waits.h"
#include "engine/content/Fields.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/battle/GameManager.h"
#include "game/battle_ui/feedback/HitOnPlayer.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(DamageEffectScreen);

namespace {

// Seconds that must pass after the end of a fade before the sprite is switched off.
constexpr float DISACTIVATION_TIME = 1.5f;

} // namespace

void DamageEffectScreen::Describe(Fields& field)
{
    field.Required("sprDamageEffectScreen", sprDamageEffectScreen);
    field("startColor", startColor);
    field("minEndColor", minEndColor);
    field("maxEndColor", maxEndColor);
    field("fadingInSpeedRatio", fadingInSpeedRatio);
    field("minFadingOutSpeedRatio", minFadingOutSpeedRatio);
    field("maxFadingOutSpeedRatio", maxFadingOutSpeedRatio);
    field("damageProgressDecreasingSpeed", damageProgressDecreasingSpeed);
}

void DamageEffectScreen::OnWake()
{
    Dispatcher::Subscribe(EventId::TankTakesDamage, BIND(OnTankTakesDamage));
}

void DamageEffectScreen::OnUpdate()
{
    if (damageProgress > 0)
        damageProgress -= damageProgressDecreasingSpeed * Time::Delta();
    if (!fading.IsRunning() && Time::Now() - lastFadingTime > DISACTIVATION_TIME)
        sprDamageEffectScreen->Object().SetActive(false);
}

void DamageEffectScreen::OnTankTakesDamage(const EventInfo_U& damage)
{
    sprDamageEffectScreen->Object().SetActive(true);
    const std::optional<HitOnPlayer> hit = HitOnPlayer::Read(damage);
    if (!hit || !hit->attacker)
        return;

    // The hit is measured against the attacker's attack, scaled if the player is a newbie: damage
    // 100 from an attack of 200 gives 0.5, a colour halfway between the two ends. If the attack is
    // 0, the hit counts as a full one, which avoids a division by 0.
    float nominal = static_cast<float>(hit->attacker->Attack());
    if (BattleController::MyVehicle()->data->newbie)
        nominal *= GameManager::NEWBIE_DAMAGE_RATIO;
    const float strength = nominal > 0 ? static_cast<float>(hit->damage) / nominal : 1;

    damageProgress += strength;
    endColor = Lerp(minEndColor, maxEndColor, strength);
    if (!fading.IsRunning() && Object().IsActiveInScene())
        fading = Fade();
}

Routine DamageEffectScreen::Fade()
{
    float progress = 0;
    while (progress < 1) {
        // At the default 40 a second the full tint is reached in 0.025 s, a frame or two.
        progress += fadingInSpeedRatio * Time::Delta();
        sprDamageEffectScreen->SetColor(Lerp(startColor, endColor, progress));
        co_await NextFrame();
    }
    while (progress > 0) {
        // More recent damage makes the fade slower: by default a sum of 0.5 gives 10 - 9.4 * 0.5 =
        // 5.3 a second.
        const float speed = Lerp(maxFadingOutSpeedRatio, minFadingOutSpeedRatio, damageProgress);
        if (damageProgress >= 1)
            damageProgress = 0;
        progress -= speed * Time::Delta();
        sprDamageEffectScreen->SetColor(Lerp(startColor, endColor, progress));
        co_await NextFrame();
    }
    lastFadingTime = Time::Now();
}
