/*
 * Runs the frame step of a unit, binds its template fields and remote calls, and answers whose it
 * is, how it moves and where its parts are. Each frame `OnUpdate` calls `UpdateUnit`, which counts
 * idle time, moves a copy or looks after the effects of an owned unit, and then updates the gun;
 * the distance is added last. Ownership and `isAvailable` decide which of these steps apply.
 */
#include "game/units/core/VehicleController.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/content/Fields.h"
#include "engine/device/Device.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/realtime/Realtime.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/BattleController.h"
#include "game/battle/KillAssist.h"
#include "game/battle/StaticContainer.h"
#include "game/startup/GameData.h"
#include "game/units/effects/BonusUse.h"
#include "game/units/weapons/IShootable.h"

VehicleController::VehicleController() : killAssist(std::make_shared<KillAssist>()) {}
// Defined here because `bonusUse` is a unique_ptr to a type that the header only declares, and
// deleting it needs the full type.
VehicleController::~VehicleController() = default;

void VehicleController::Describe(Fields& field)
{
    field("id", id);
    field("tankGroup", tankGroup);
    field("terrainHitEffectPath", terrainHitEffectPath);
    field("hitEffectPath", hitEffectPath);
    field("explosionEffectPath", explosionEffectPath);
    field("shotEffectPath", shotEffectPath);
    field("shellTemplatePath", shellTemplatePath);
    field("lookPoint", lookPoint);
    field("cameraEndPoint", cameraEndPoint);
    field("cameraPoint", cameraPoint);
    field("shotPoint", shotPoint);
    field("turret", turret);
    field("bumper", bumper);
    field("shootEffectPoints", shootEffectPoints);
    field("shotSound", shotSound);
    field("blowSound", blowSound);
    field("explosionSound", explosionSound);
    field("respawnSound", respawnSound);
    field("turretRotationSound", turretRotationSound);
    field("engineAudio", engineAudio);
    field("centerOfMass", centerOfMass);
    field("shotCorrection", shotCorrection);
    field("turretRotationSpeedQualifier", turretRotationSpeedQualifier);
    field("rotationSpeedQualifier", rotationSpeedQualifier);

    // The strings are the names that remote calls use, so they must match those the callers send.
    field.Method(BIND(OnRespawnCall), "Respawn");
    field.Method(BIND(OnDeathCall), "Death");
    field.Method(BIND(OnAnimatorParamsCall), "UpdateAnimatorParams");
    field.Method(BIND(OnPunchCall), "Punch");
    field.Method(BIND(OnInvulnerabilityCall), "ToggleInvulnerability");
    field.Method(BIND(OnHandedOverDamageCall), "TakeHandedOverDamage");
}

bool VehicleController::IsMine() const
{
    return networkView && networkView->IsMine();
}

bool VehicleController::IsMain() const
{
    // Bots are ruled out first, since the master's client owns them too. The comparison of ids
    // still finds the player's unit when the connection is gone.
    return !isBot && ((Realtime::IsConnected() && IsMine()) || PlayerId() == BattleController::MyPlayerId());
}

bool VehicleController::IsMainsFriend() const
{
    return !IsMain() &&
           StaticContainer::AreFriends(const_cast<VehicleController*>(this), BattleController::MyVehicle());
}

void VehicleController::OnUpdate()
{
    // `CountDistance` stays outside `UpdateUnit`, so a kind of unit that replaces that step still
    // has its distance counted.
    UpdateUnit();
    CountDistance();
}

void VehicleController::UpdateUnit()
{
    if (!networkView || WatchInactivity())
        return;

    // A copy is moved even while it is unavailable; the effects of an owned unit wait until it is
    // available.
    if (!IsMine())
        MoveClone();
    else if (isAvailable)
        UpdateVehicleBonusEffects();

    if (!isAvailable || !turretController)
        return;

    turretController->FullRealoadingUpdate();
    if (IsMain())
        SteerTurret();
}

bool VehicleController::WatchInactivity()
{
    inactivityTime += Time::Delta();
    // The time keeps growing until `MarkActivity` sets it to 0.
    if (inactivityTime <= GameData::maxInactivityTime || Device::IsDevelopmentBuild())
        return false;

    if (IsMine()) {
        BattleController::EndBattle(BattleController::EndBattleCause::Inactivity);
        return true;
    }
    // The master closes the connection of another player's idle unit. The battle goes on here,
    // hence false.
    if (player && Realtime::IsMaster())
        Realtime::CloseConnectionOf(player->Actor());
    return false;
}

void VehicleController::CountDistance()
{
    if (!isAvailable || !IsAlive() || !IsMain()) {
        // Forgetting the position keeps the jump of a respawn out of the total.
        odometerPosition.reset();
        return;
    }

    // Height is dropped: going from (0, 5, 0) to (3, 9, 4) adds 5. With no earlier position the
    // step adds 0.
    const Vector3 position = WithY(Object().Position(), 0);
    odometer += Distance(odometerPosition.value_or(position), position);
    odometerPosition = position;
}

void VehicleController::SetIsAiming(bool value)
{
    // The new value is stored before the callback runs, and setting the same value again calls
    // nothing.
    if (std::exchange(isAiming, value) != value)
        OnAimingStatusChange(value);
}

Vector3 VehicleController::Velocity() const
{
    return IsMine() && rb ? rb->Velocity() : posSyncVelocity;
}

Vector3 VehicleController::AngularVelocity() const
{
    // Unlike `Velocity`, this has no synchronised value to fall back on, so a copy reports zero.
    return IsMine() && rb ? rb->AngularVelocity() : Vector3{};
}

Vector3 VehicleController::WeaponPosition() const
{
    constexpr float WEAPON_HEIGHT = 1.3f;
    return Object().Position() + Axis::UP * WEAPON_HEIGHT;
}

Ref<SceneObject> VehicleController::Body() const
{
    // Parts named "Body" win over "Mesh". If neither exists, the next call searches again.
    if (!cachedBody)
        cachedBody = Object().Find("Body");
    if (!cachedBody)
        cachedBody = Object().Find("Mesh");
    return cachedBody;
}

Ref<SceneObject> VehicleController::BodyMeshTransform() const
{
    if (!cachedBodyMesh) {
        // The body is the fallback, and stays if the walk finds no part named "Mesh_Body".
        cachedBodyMesh = Body();
        Object().Walk([this](SceneObject& part) {
            if (part.Name() != "Mesh_Body")
                return true;
            cachedBodyMesh = &part;
            return false;
        });
    }
    return cachedBodyMesh;
}

Ref<Drawable> VehicleController::Renderer() const
{
    if (!cachedRenderer)
        cachedRenderer = Object().Get<MeshRenderer>();
    return cachedRenderer;
}
