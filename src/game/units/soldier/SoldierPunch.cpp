/*
 * Lets a soldier strike those close to him with his fist. A bumper staying in his trigger makes
 * the main soldier ask for the punch button, provided MayPunch() finds a suitable opponent. The
 * activation event then uses up the shared PunchButton::IsPunchReady flag and starts PunchHit(),
 * which looks for victims one frame later and hands each to StrikeWithFist(). MayPunch() governs
 * only the button, not who is struck.
 */
#include "engine/audio/SoundSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/battle/BattleController.h"
#include "game/battle/StaticContainer.h"
#include "game/battle_ui/controls/buttons/PunchButton.h"
#include "game/battle_ui/markers/TankIndicators.h"
#include "game/core/components/SoundSetItem.h"
#include "game/core/events/Dispatcher.h"
#include "game/startup/GameData.h"
#include "game/units/soldier/SoldierController.h"
#include "game/units/weapons/ShellHitDispatcher.h"

namespace {

constexpr const char* BUMPER = "Bumper";
constexpr float FIST_HEIGHT = 1;
constexpr float FIST_REACH = 0.7f;
constexpr float INDICATOR_HEIGHT = 2;
constexpr float HIT_EFFECT_HEIGHT = 1.5f;

} // namespace

void SoldierController::OnTriggerStayed(Collider& other)
{
    if (!IsMain() || other.Object().Name() != BUMPER || !MayPunch(other))
        return;
    Dispatcher::Send(EventId::SetActivePunchButton, EventInfo_IB(PlayerId(), true));
}

bool SoldierController::MayPunch(const Collider& bumper) const
{
    const Ref<VehicleController> unit = bumper.Object().GetInParents<VehicleController>();
    // A visible button needs no second request, which matters because the trigger reports for as
    // long as the contact lasts.
    if (!unit || unit.Get() == this || PunchButton::IsVisible)
        return false;
    if (StaticContainer::AreClanmates(BattleController::FindVehicle(PlayerId()), unit))
        return false;
    if (GameData::IsMode(GameMode::Team) && unit->TeamId() == TeamId())
        return false;
    if (Target() && StaticContainer::AreFriends(PlayerId(), Target()->PlayerId()))
        return false;
    return unit->Armor() > 0;
}

void SoldierController::OnPunchActivated(const EventInfo_I& punch)
{
    // The event may be meant for another soldier. Clearing the flag below makes further events do
    // nothing until it is set again.
    if (!PunchButton::IsPunchReady || punch.int1 != PlayerId())
        return;
    networkView->Call(SendTo::All, "Punch");
    PunchButton::IsPunchReady = false;
    firePermission = false;
    PunchHit();
}

Routine SoldierController::PunchHit()
{
    co_await NextFrame();
    // The sphere's centre is 1 above his position and its radius 0.7, so it spans heights from 0.3
    // to 1.7.
    const Vector3 fist = Object().Position() + Vector3(0, FIST_HEIGHT, 0);
    for (const Ref<Collider>& collider : Physics::FindInSphere(fist, FIST_REACH, Layers::Mask({"TankBumper"}))) {
        // Friends are not spared: a fist does not ask.
        const Ref<SoldierController> victim = collider ? collider->Object().GetInParents<SoldierController>() : nullptr;
        // His own bumper lies within reach as well and has to be left out.
        if (victim && victim.Get() != this)
            StrikeWithFist(*victim);
    }
}

void SoldierController::StrikeWithFist(SoldierController& victim)
{
    const int damage = CalcDamage(Attack(), true);
    if (hitBodySounds)
        hitBodySounds->PlayRandom(hitBodyAudioSource);
    victim.PunchHitSound();
    // The victim's armor is not touched here; the damage is handed over under the ids of both
    // soldiers.
    ShellHitDispatcher::AccumulateDamage(victim.PlayerId(), PlayerId(), damage, victim.Object().Position(),
                                         ShellType::Melee);
    // What follows is feedback for the player who controls the striker: the damage indicator and
    // the hit effect.
    if (!IsMain())
        return;

    const Vector3 at = victim.Object().Position();
    // An invulnerable victim is shown with 0, whatever the blow was worth.
    if (TankIndicators::Instance())
        TankIndicators::TargetTakesHit(victim.IsInvulnerable() ? 0 : damage, victim.PlayerId(),
                                       at + Vector3(0, INDICATOR_HEIGHT, 0));
    const Vector3 effectAt = at + Vector3(0, HIT_EFFECT_HEIGHT, 0);
    const Ref<Camera> camera = Camera::Main();
    // Turns the effect towards the viewer, or straight up if there is no camera.
    const Vector3 normal = camera ? Normalized(camera->Object().Position() - effectAt) : Vector3(0, 1, 0);
    victim.PlayVictimHitEffect(effectAt, normal);
    if (hitBodyAudioSource && victim.Body())
        hitBodyAudioSource->Object().SetPosition(victim.Body()->Position());
}
