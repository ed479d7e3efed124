/*
 * Two tints of the screen on one base. The base listens for hits and passes their damage to Add,
 * then asks Drain for the strength on each frame until it gives nothing, which switches the sprite
 * off. One subclass sums the damage and drains it at a steady rate; the other starts at full
 * strength and runs down in a set time.
 */
#include "game/battle_ui/feedback/DamageEffectScreenAlt.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/feedback/HitOnPlayer.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(DamageEffectScreenAlt);
REGISTER_COMPONENT(DamageEffectScreenAltFixed);

void DrainingDamageEffect::Describe(Fields& field)
{
    field.Required("sprDamageEffectScreen", sprDamageEffectScreen);
    field("startColor", startColor);
    field("endColor", endColor);
}

void DrainingDamageEffect::OnWake()
{
    Dispatcher::Subscribe(EventId::TankTakesDamage, BIND(OnTankTakesDamage));
}

void DrainingDamageEffect::OnTankTakesDamage(const EventInfo_U& damage)
{
    if (const std::optional<HitOnPlayer> hit = HitOnPlayer::Read(damage)) {
        sprDamageEffectScreen->Object().SetActive(true);
        isFading = true;
        Add(hit->damage);
    }
}

void DrainingDamageEffect::OnUpdate()
{
    if (!isFading)
        return;

    const std::optional<float> strength = Drain();
    isFading = strength.has_value();
    if (isFading)
        sprDamageEffectScreen->SetColor(Lerp(startColor, endColor, *strength));
    else
        sprDamageEffectScreen->Object().SetActive(false);
}

void DamageEffectScreenAlt::Describe(Fields& field)
{
    DrainingDamageEffect::Describe(field);
    field("maxDamageToArmorRatio", maxDamageToArmorRatio);
    field("damageDecreasingSpeed", damageDecreasingSpeed);
}

void DamageEffectScreenAlt::Add(int damage)
{
    // This is the damage that gives full strength, not a cap on the sum. With a ratio of 1, armour
    // of 1000 and a hit of 250, the tint starts near 0.25 and drains in 2.5 s at the default 100 a
    // second.
    maxAccumulatedDamage = maxDamageToArmorRatio * static_cast<float>(BattleController::MyVehicle()->MaxArmor());
    accumulatedDamage += static_cast<float>(damage);
}

std::optional<float> DamageEffectScreenAlt::Drain()
{
    if (accumulatedDamage <= 0) {
        // The last step may have gone below 0, and the next hit would otherwise have to make up
        // for that.
        accumulatedDamage = 0;
        return std::nullopt;
    }
    accumulatedDamage -= damageDecreasingSpeed * Time::Delta();
    return maxAccumulatedDamage > 0 ? accumulatedDamage / maxAccumulatedDamage : 1;
}

void DamageEffectScreenAltFixed::Describe(Fields& field)
{
    DrainingDamageEffect::Describe(field);
    field("duration", duration);
}

void DamageEffectScreenAltFixed::OnWake()
{
    // The base makes the subscription; without this call no hit would arrive.
    DrainingDamageEffect::OnWake();
    sprDamageEffectScreen->Object().SetActive(true);
}

// By default each second takes off 0.5. A hit without damage sets the ratio to 0, so it ends a
// running tint at the next update.
std::optional<float> DamageEffectScreenAltFixed::Drain()
{
    if (accumulatedDamageRatio <= 0)
        return std::nullopt;
    return accumulatedDamageRatio -= Time::Delta() / duration;
}
