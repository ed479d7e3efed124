/*
 * Drives one sprite through its colour, alpha and scale. A shot enlarges it and each frame shrinks
 * it back; a hit starts a timer during which it may be tinted, and the end of the timer removes
 * the tint. ChangeColor weighs the reload, the aim and the hit together, so the events only record
 * what happened and then call it.
 */
#include "game/battle_ui/sights/StaticGunSightNRV.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/core/events/Dispatcher.h"

REGISTER_COMPONENT(StaticGunSightNRV);

void StaticGunSightNRV::Describe(Fields& field)
{
    field.Required("sprStaticGunSight", sprStaticGunSight);
    field("shotColor", shotColor);
    field("timeOfShotColor", timeOfShotColor);
    field("scaleBig", scaleBig);
    field("scaleNormal", scaleNormal);
}

void StaticGunSightNRV::OnWake()
{
    Dispatcher::Subscribe(EventId::TargetAimed, BIND(OnTargetAimed));
    Dispatcher::Subscribe(EventId::MyTankShots, BIND(MyTankShots));
    Dispatcher::Subscribe(EventId::MyTankRespawned, BIND(OnSoldierRespawned));
    sprStaticGunSight->SetColor(Color::WHITE);
}

void StaticGunSightNRV::OnUpdate()
{
    if (BattleController::IsBattleFinished()) {
        // The hit ends first, because ChangeColor may set a full colour; the alpha of 0 must come
        // last for the sight to stay hidden.
        EndHit();
        sprStaticGunSight->SetAlpha(0);
        return;
    }
    if (currentTimeToShotColor > 0) {
        currentTimeToShotColor -= Time::Delta();
        // A reload cuts the tint short, so the sight hides at once and not only when the time is
        // up.
        if (currentTimeToShotColor <= 0 || reloading)
            EndHit();
    }
    Shrink();
}

void StaticGunSightNRV::TargetTakesHit()
{
    // Only records the hit. The tint appears at the next ChangeColor, and only while the sight is
    // also on a target.
    iDamageTarget = true;
    currentTimeToShotColor = timeOfShotColor;
}

void StaticGunSightNRV::OnTargetAimed(const EventInfo_IIB& aim)
{
    if (aim.int1 != BattleController::MyPlayerId())
        return;
    aimed = aim.bool1;
    ChangeColor();
}

void StaticGunSightNRV::MyTankShots()
{
    ChangeColor();
    sprStaticGunSight->SetScale(Vector2(scaleBig));
}

void StaticGunSightNRV::OnSoldierRespawned()
{
    sprStaticGunSight->SetColor(Color::WHITE);
}

void StaticGunSightNRV::ChangeColor()
{
    // Hiding touches only the alpha. The colours set in the other branch bring their own alpha,
    // which makes the sight visible again.
    if (reloading)
        sprStaticGunSight->SetAlpha(0);
    else
        sprStaticGunSight->SetColor(aimed && iDamageTarget ? shotColor : Color::WHITE);
}

void StaticGunSightNRV::EndHit()
{
    currentTimeToShotColor = 0;
    iDamageTarget = false;
    ChangeColor();
}

void StaticGunSightNRV::Shrink()
{
    // The maximum stops the shrinking exactly at scaleNormal, so the comparison then fails and the
    // sprite is left alone. By default 2.5 falls to 1 in 0.3 s.
    if (const float scale = sprStaticGunSight->Scale().x; scale != scaleNormal)
        sprStaticGunSight->SetScale(Vector2(std::max(scaleNormal, scale - Time::Delta() * GUNSIGHT_NORMALIZE_SPEED)));
}
