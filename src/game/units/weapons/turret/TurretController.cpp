/*
 * Supplies what turret guns have in common: a `Weapon` for each of three shell types, the steps of
 * a shot, shells from the pool, and the turret's sound. Reload calls go to all the weapons alike,
 * while `BaseFire` uses the usual one and `BaseSecondaryFire` the one it is told. After
 * construction the weapons still need `FillReloadingData`, and then regular calls of
 * `FullRealoadingUpdate`, or a reload never ends. Burst and secondary fire are mere fallbacks
 * here, which log an error or throw.
 */
#include "game/units/weapons/turret/TurretController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/battle/BattleController.h"
#include "game/battle/StaticContainer.h"
#include "game/battle_ui/BattleGUI.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/battle_ui/controls/buttons/FireButtonBase.h"
#include "game/media/pools/PoolManager.h"
#include "game/server/settings/Settings.h"
#include "game/startup/GameData.h"
#include "game/units/core/VehicleController.h"
#include "game/units/weapons/FirearmsController.h"
#include "game/units/weapons/shells/Shell.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr const char* NO_BURSTS = " Что то не так с интерфейсами, если тут выводится это";

// The defaults describe a shot that struck nothing: no victim, no damage and a zero position.
struct RayShot {
    int victimId = 0;
    Vector3 position{}; ///< In the victim's frame, if there is one.
    int damage = 0;
};

RayShot TraceShot(const VehicleController& shooter, Vector3 direction)
{
    constexpr float RANGE = 500;
    // The second ray runs back towards the shooter. It starts this far in front of the struck
    // surface, so as not to begin on it.
    constexpr float BACK_OFF = 0.1f;

    const auto hit = Physics::Raycast(shooter.ShotPoint()->Position(), direction, RANGE, shooter.HitMask());
    if (!hit)
        return {};

    const SceneObject& struck = hit->collider->Object();
    // The struck collider may sit on a part of the unit, so the unit is looked for among its
    // parents.
    const Ref<VehicleController> victim = struck.GetInParents<VehicleController>();
    if (!victim ||
        !Physics::Raycast(hit->point - direction * BACK_OFF, -direction, hit->distance, BattleController::HitMask()))
        return {.position = hit->point};

    // The tag is read from the struck part itself, since a critical zone is only one part of its
    // unit.
    const bool isCritical = struck.Tag() == FirearmsController::CRIT_ZONE_COLLIDER_NAME;
    // The position is given in the victim's own frame, so it stays on the same spot of the unit
    // even if clients see it in slightly different places.
    return {victim->PlayerId(), victim->Object().PointToLocal(hit->point),
            victim->CalcDamage(shooter.Attack(), isCritical)};
}

} // namespace

// The unit's largest shooting angle is in degrees and is turned into a cosine once, here: 60
// degrees give 0.5. A narrower angle gives a larger cosine, so comparisons with it run the other
// way round.
TurretController::TurretController(VehicleController& unit, Ref<ClipPlayer> animation)
    : vehicle(&unit),
      turret(unit.Turret()),
      shootAnimation(std::move(animation)),
      shotEffectPath(unit.shotEffectPath),
      maxShootAngleCos(std::cos(unit.MaxShootAngle() * DEGREES_TO_RADIANS))
{
    WeaponsInit();
    SetUpAiming();
}

void TurretController::WeaponsInit()
{
    for (const ShellType type : {ShellType::Usual, ShellType::Missile_SACLOS, ShellType::IRCM}) {
        weapons[type] = std::make_unique<Weapon>(*vehicle, type);
        // This sets the progress to full but adds no rounds; the count stays 0 until
        // `FillReloadingData`.
        weapons[type]->InstantReload();
    }
}

bool TurretController::IsMine() const
{
    return vehicle->IsMine();
}

bool TurretController::IsBot() const
{
    return vehicle->IsBot();
}

int TurretController::HitMask() const
{
    return vehicle->HitMask();
}

Ref<SceneObject> TurretController::CannonEnd() const
{
    return vehicle->CannonEnd();
}

void TurretController::FillReloadingData(const TankData& data)
{
    for (const auto& [type, weapon] : weapons)
        weapon->FillReloadingData(data);
}

void TurretController::FullRealoadingUpdate()
{
    // This is what moves the reload clocks on; a weapon that is not reloading ignores it.
    for (const auto& [type, weapon] : weapons)
        weapon->UpdateWeapon();
}

void TurretController::FullInstantReload()
{
    // Ends the reloads only: a weapon whose magazine was emptied stays without rounds.
    for (const auto& [type, weapon] : weapons)
        weapon->InstantReload();
}

void TurretController::FireStart()
{
    // A gun that fires in bursts has to override this and `FireStop`.
    Logger::Error(NO_BURSTS);
}

void TurretController::FireStop()
{
    Logger::Error(NO_BURSTS);
}

bool TurretController::BaseFire()
{
    // Activity is marked before the readiness check, so an attempt during the pause between shots
    // counts too.
    vehicle->MarkActivity();
    if (!UsualWeapon().IsReady())
        return false;

    UsualWeapon().RegisterShot();
    PlayShootAnimation();
    return true;
}

void TurretController::BaseSecondaryFire(ShellType shellType)
{
    vehicle->MarkActivity();
    // Unlike `BaseFire`, this does not ask `IsReady`, so the caller has to. `at` throws for a type
    // that has no weapon.
    weapons.at(shellType)->RegisterShot();
    // The button belongs to the local player's screen, so shots of other units must not touch it,
    // and the battle GUI may not exist.
    if (IsMine() && BattleGUI::Instance()) {
        if (const Ref<FireButtonBase> button = BattleGUI::FireButtons().GetOr(StaticContainer::DefaultShellType()))
            button->SimulateReloading();
    }
    PlayShootAnimation();
}

void TurretController::SecondaryFire(ShellType shellType, int /*targetId*/)
{
    // Reaching this is a programming error: a gun with a secondary fire must override it.
    throw std::logic_error(fmt::format("This gun has no secondary fire with {}", shellType));
}

void TurretController::PlayShootAnimation() const
{
    if (shootAnimation)
        shootAnimation->Play();
}

void TurretController::FireWithoutShell()
{
    // The ray starts at the unit's shot point but runs along the camera's view. It is traced on
    // this client alone, and the others are sent the result, so all work with the same victim and
    // damage.
    const RayShot shot = TraceShot(*vehicle, BattleCamera::Instance()->CamTransform()->Forward());
    // The method is called by its name, so "Shoot" and the order of the arguments must match the
    // receiving side.
    vehicle->NetworkView()->Call(SendTo::All, "Shoot", vehicle->PlayerId(), shot.victimId, shot.position, shot.damage);
}

// The other two overloads end up here. `shotPoint` places the shell, while `cannonEnd` places only
// the effect of the shot.
Ref<Shell> TurretController::GetShell(const SceneObject& shotPoint, Quaternion rotation, const SceneObject& cannonEnd,
                                      float speed)
{
    if (!shotEffectPath.empty()) {
        VehicleController::PlayEffect(shotEffectPath, cannonEnd.Position(),
                                      LookRotation(Camera::Main()->Object().Forward()), true);
    }

    // The shell comes back placed but without an owner, damage or victim of this shot; those are
    // set by `Shell::Activate`.
    const Ref<Shell> shell = PoolManager::GetObject<Shell>(vehicle->shellTemplatePath);
    shell->SetOrientation(shotPoint.Position(), rotation);
    if (speed > 0)
        shell->SetOwnerSpeed(speed);
    return shell;
}

Ref<Shell> TurretController::GetShell(const SceneObject& shotPoint, Quaternion rotation, const GunShellInfo& /*info*/,
                                      float speed)
{
    // The shell's info is not used: the template is the unit's own, whatever is passed.
    return GetShell(shotPoint, rotation, speed);
}

Ref<Shell> TurretController::GetShell(const SceneObject& shotPoint, Quaternion rotation, float speed)
{
    // With no separate muzzle given, the shot point serves as the place of the effect too.
    return GetShell(shotPoint, rotation, shotPoint, speed);
}

Ref<SceneObject> TurretController::GetNextShootPoint(const std::vector<Ref<SceneObject>>& points, int& index)
{
    const Ref<SceneObject> point = ItemAt(points, index);
    // The caller keeps `index` between shots, so the barrels take turns: with three points, 2 is
    // followed by 0. The list must not be empty, as the remainder would then divide by zero.
    index = (index + 1) % CountOf(points);
    return point;
}

Quaternion TurretController::AdditionShellRotation(const SceneObject& shotPoint) const
{
    if (!TargetAimed())
        return shotPoint.Rotation();
    // The direction is taken from this very shot point, so shots from barrels set apart meet at
    // the target. Its up vector keeps the roll of the barrel.
    return LookRotation(Normalized(vehicle->TargetPoint() - shotPoint.Position()), shotPoint.Up());
}

void TurretController::SetTurretAudio()
{
    constexpr float VOLUME = 0.55f;
    constexpr float HEARD_WITHIN = 25;
    // In these cases `turretAudio` stays null, which is why the other audio methods test it first.
    if (!vehicle->IsMain() || !vehicle->turretRotationSound || GameData::IsGame(Game::Halvering | Game::Lumbrook))
        return;

    turretAudio = vehicle->Object().Add<SoundSource>();
    turretAudio->SetClip(vehicle->turretRotationSound);
    turretAudio->loop = true;
    turretAudio->rolloff = Rolloff::Linear;
    // The player's setting is scaled down: 0.8 gives a volume of 0.44.
    turretAudio->volume = Settings::SoundVolume() * VOLUME;
    turretAudio->maxDistance = HEARD_WITHIN;
}

void TurretController::StopTurretAudio()
{
    // The sound stops only once the unit is no longer available; for an available one the call
    // changes nothing.
    if (turretAudio && turretAudio->IsPlaying() && !vehicle->IsAvailable())
        turretAudio->Stop();
}

void TurretController::SetAudioVolume(float volume)
{
    // The value is taken as it stands, so any scaling is up to the caller.
    if (turretAudio)
        turretAudio->volume = volume;
}
