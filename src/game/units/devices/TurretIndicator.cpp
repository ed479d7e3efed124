/*
 * Keeps the marker over a device in step with that device and the viewer. A team change or the
 * arrival of the main tank leads to Init, which judges friend or foe against the local player's
 * vehicle and picks the bar's picture and the timer's visibility. Between such events the physics
 * step refreshes only the values and the facing.
 */
#include "game/units/devices/TurretIndicator.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/widgets/FillBar.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/devices/BaseTurret.h"

#include <cmath>

REGISTER_COMPONENT(TurretIndicator);

namespace {

constexpr int SUBSCRIPTION_PRIORITY = 3;

} // namespace

void TurretIndicator::Describe(Fields& field)
{
    field("turret", turret);
    field("hpBar", hpBar);
    field("timeText", timeText);
    field("friendSprite", friendSprite);
    field("enemySprite", enemySprite);
}

void TurretIndicator::OnWake()
{
    // A device wired in the content wins; the search upwards is the fallback.
    if (!turret)
        turret = Object().GetInParents<BaseTurret>();
    Dispatcher::Subscribe(EventId::TeamChange, BIND(OnEvent), SUBSCRIPTION_PRIORITY);
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(OnEvent), SUBSCRIPTION_PRIORITY);
}

void TurretIndicator::OnDestroy()
{
    // Mirrors the two subscriptions, so that no event is sent to a marker that is gone.
    Dispatcher::Unsubscribe(EventId::TeamChange, BIND(OnEvent));
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, BIND(OnEvent));
}

void TurretIndicator::OnEvent(const BattleEvent& /*event*/)
{
    Init();
}

void TurretIndicator::Init()
{
    // Without a local vehicle there is no side to compare with, so the look stays as it was until
    // a later event.
    const Ref<VehicleController> me = BattleController::MyVehicle();
    if (!me || !turret)
        return;
    if (hpBar)
        hpBar->SetValue(1);
    ShowRemainTime();

    const bool friendly = turret->IsFriend(me);
    // The two sprites only lend the name of their picture; the bar's own sprite shows it.
    const Ref<Sprite>& look = friendly ? friendSprite : enemySprite;
    if (hpBar && hpBar->Bar() && look)
        if (const Ref<Sprite> bar = hpBar->Bar()->Get<Sprite>())
            bar->SetPicture(look->PictureName());
    // An enemy is not told how long the device will last.
    if (timeText)
        timeText->Object().SetActive(friendly);
}

void TurretIndicator::ShowRemainTime()
{
    // The cast drops the fraction and the floor hides an overrun: 7.9 shows 7, and -3.2 shows 0.
    if (timeText && turret)
        timeText->SetText(std::to_string(std::max(0, static_cast<int>(turret->RemainTime()))));
}

void TurretIndicator::OnPhysicsStep()
{
    if (!turret)
        return;
    if (timeText && timeText->Object().IsActiveInScene())
        ShowRemainTime();
    // A device without maximum armour is skipped, as the division has no meaning there. The casts
    // keep the fraction: 150 of 200 gives 0.75.
    if (hpBar && turret->MaxArmor() > 0)
        hpBar->SetValue(static_cast<float>(turret->Armor()) / static_cast<float>(turret->MaxArmor()));
    // Taking the camera's rotation keeps the marker flat to the screen wherever the device turns.
    if (const Ref<Camera> camera = Camera::Main())
        Object().SetRotation(camera->Object().Rotation());
}
