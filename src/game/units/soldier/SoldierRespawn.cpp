// How a soldier comes into the battle, and back into it.

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/realtime/Realtime.h"
#include "game/battle/BattleController.h"
#include "game/battle/StaticContainer.h"
#include "game/battle_ui/statistics/StatTable.h"
#include "game/core/events/Dispatcher.h"
#include "game/media/audio/AudioDispatcher.h"
#include "game/server/http/Manager.h"
#include "game/server/reports/BattleServer.h"
#include "game/units/kits/IKController.h"
#include "game/units/soldier/SoldierController.h"
#include "game/units/weapons/FirearmsController.h"

namespace {

// Without a battle the answer is false, so a respawn is not held back.
bool IsLeavingTeamBattle()
{
    const Ref<BattleController> battle = BattleController::Instance();
    return battle && battle->IsTeamMode() && StatTable::IsExitCountdownActive();
}

} // namespace

// Brings the soldier back in a fixed order: armour, revival, place, events, then weapon and hands.
// The rotation is ignored. He is hidden in BeginLife and shown only by ShowAfterRespawn or, for a
// copy, later by MoveClone.
void SoldierController::Respawn(Vector3 position, Quaternion, bool restoreLife, bool firstTime, int playerId)
{
    // Only the player's own soldier stays away: the others go on fighting if he changes his mind.
    if (playerId != PlayerId() || (IsMain() && IsLeavingTeamBattle()))
        return;

    if (IsMain() && !firstTime)
        Http::Manager::BattleServer()->ReL();
    // Comes before the health event, which carries the armour as it then stands.
    if (restoreLife)
        SetArmor(MaxArmor());
    Dispatcher::Send(EventId::TankHealthChanged, EventInfo_II(PlayerId(), Armor()));
    if (!firstTime)
        Revive();
    // The object must be moved before TankRespawned goes out, so that listeners who ask for his
    // position get the new one.
    Object().SetPosition(position);
    Dispatcher::Send(EventId::TankRespawned, EventInfo_I(PlayerId()));

    BeginLife(firstTime);
    if (IsMain())
        AnnounceOwnRespawn();
    if (IsMine())
        SetCustomProperties(StatisticKey::Health, Armor());

    // The object already stands at the new place, so a zero offset puts the body there too.
    Body()->SetLocalPosition({});
    if (!IsSteeredByBrain()) {
        // The physics body is moved as well and loses its speed; otherwise he would carry the
        // motion of his last life into the new one.
        rb->SetPosition(position);
        rb->SetVelocity({});
    }
    firearms->InstantReload();
    // Copies are left out here: they get their colliders in ShowClone, together with their
    // visibility.
    if (IsMine())
        SetCollidersEnabled(true);
    ResetHands();
    if (IsMain()) {
        EnableRigidbody(true);
        RespawnCooldownConsumables();
    }

    xAxisAcceleration = yAxisAcceleration = 0;
    recentlyRespawned = true;
    // The delayed call also checks that there is ground under him.
    CallAfter(RECENTLY_RESPAWNED_TIME_TEAM, BIND(ClearRecentlyRespawned));
    ShowAfterRespawn();
    ClearFlagsAnimator();
}

// Undoes what a death has left behind, which is why Respawn skips it the first time.
void SoldierController::Revive()
{
    SetIsAvailableWithoutVisible(true);
    SetIsAiming(true);
    ikController->SetTarget("Default");
    OnForceResp();
}

void SoldierController::OnTankRespawned(const EventInfo_I& unit)
{
    if (unit.int1 == PlayerId()) {
        fadeRoutine.Stop();
        if (horn)
            horn->SetActive(true);
        SetKitGravity(false);
        SetIsAiming(true);
        SetDeath(false);
    }
    bumperCollider->SetEnabled(true);
}

/// He stays hidden until he is seen to be at the new place.
void SoldierController::BeginLife(bool firstTime)
{
    ClearKillAssistDamage();
    if (!firstTime) {
        if (IsMine())
            RespawnInvulnerability();
        ResetGunPosition();
    }
    SetIsVisible(false);
    // Sent for units that are neither the player's own nor friends of his vehicle.
    if (!IsMain() && !StaticContainer::AreFriends(this, BattleController::MyVehicle()))
        Dispatcher::Send(EventId::HideEnemy, EventInfo_I(PlayerId()));
}

void SoldierController::AnnounceOwnRespawn()
{
    RemoveAllItems();
    firearms->ResetAimingState();
    Dispatcher::Send(EventId::MyTankRespawned);
    AudioDispatcher::PlayClipAtPosition(respawnSound, Ref(&Object()));
}

void SoldierController::ResetHands()
{
    SetIsThrowing(false);
    SetIsAiming(true);
    SetThrow(false);
    StopWeaponSway();
    SetKitGravity(false);
}

// Waits for the end of the frame, so that the rest of Respawn is done before he can move or be
// seen. A copy only gets a flag here, because its buffer still holds older positions.
Routine SoldierController::ShowAfterRespawn()
{
    co_await EndOfFrame();
    SetIsCanMove(true);
    SetKitGravity(false);
    if (IsMine())
        SetIsVisible(true);
    else
        recentlyRespawnedForClone = true;
}

void SoldierController::ClearRecentlyRespawned()
{
    recentlyRespawned = false;
    CheckForOutline();
}

// Looks for terrain from 3 above him down over 20, which reaches 17 below his position. At height
// 5 the ray runs from 8 to -12. If a living soldier has no terrain there, he is respawned.
void SoldierController::CheckForOutline()
{
    constexpr float FROM_HEIGHT = 3;
    constexpr float DEPTH = 20;
    const Vector3 above = Object().Position() + Axis::UP * FROM_HEIGHT;
    if (IsAlive() && !Physics::Raycast(above, Axis::DOWN, DEPTH, BattleController::TerrainLayerMask()))
        MakeRespawn(true, false, false);
}

void SoldierController::ForceRespawn()
{
    constexpr float WARNING_SECONDS = 3;
    // The flag works as a latch: more requests during the three seconds start no second timer.
    // RespawnWithEverybody opens it again.
    if (!std::exchange(readyForRespawn, true))
        CallAfter(WARNING_SECONDS, BIND(RespawnWithEverybody));
}

void SoldierController::RespawnWithEverybody()
{
    // The event goes to all, so only the local player's own soldier sends it. Without the test,
    // every soldier respawned here would send it again.
    if (PlayerId() == Realtime::LocalPlayer()->Actor())
        Dispatcher::Send(EventId::DestroyAllConsumableObjects, EventInfo_SimpleEvent(), EventTargetType::ToAll);
    readyForRespawn = false;
    MakeRespawn(true, true, false);
}
