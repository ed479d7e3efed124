/*
 * Stands a turret on the terrain as it wakes and passes its consumable's effects on to the tower.
 * The base class handles life time and armour; ApplyParameter receives the effects one at a time,
 * and ApplyTowerParameter turns them into tower settings without touching the turret itself.
 */
#include "game/units/devices/Turret.h"

#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "game/battle/BattleController.h"
#include "game/units/devices/TurretTower.h"
#include "game/units/effects/VehicleEffect.h"

REGISTER_COMPONENT(Turret);

namespace {

constexpr float PUT_RAY_START = 2;
constexpr float PUT_RAY_LENGTH = 20;

} // namespace

void Turret::Describe(Fields& field)
{
    BaseTurret::Describe(field);
    field("weapon", weapon);
}

void Turret::OnWake()
{
    BaseTurret::OnWake();
    PutCorrectly();
}

void Turret::PutCorrectly()
{
    const Vector3 at = Object().Position();
    // Starting 2 m up, the 20 m ray reaches 18 m below the turret; without a hit the pose is left
    // as it was.
    const auto ground = Physics::Raycast(at + Vector3(0, PUT_RAY_START, 0), {0, -1, 0}, PUT_RAY_LENGTH,
                                         BattleController::TerrainLayerMask());
    if (!ground) {
        Logger::Error("Cant put turret!", this);
        return;
    }
    // Taken before the move and the tilt, which would both change the bottom.
    const float aboveBottom = at.y - GetBottomY();
    Object().SetPosition(ground->point + ground->normal * aboveBottom);
    Object().SetRotation(FromToRotation(Object().Up(), ground->normal) * Object().Rotation());
}

void Turret::ApplyParameter(const VehicleEffect& effect)
{
    if (weapon)
        ApplyTowerParameter(*weapon, effect);
}

void Turret::ApplyTowerParameter(TurretTower& tower, const VehicleEffect& effect)
{
    if (effect.type == EffectDataParameterType::RoF) {
        tower.SetRateOfFire(effect.ModValue());
    } else if (effect.type == EffectDataParameterType::Attack) {
        tower.SetDamage(effect.ModValue());
        // The modifier says how the tower reads the number: a ModValue of 20 with Sum becomes
        // damage 20 of type PlayerPercent.
        switch (effect.modType) {
        case ModifierType::Sum:
            return tower.SetDamageType(TurretDamageType::PlayerPercent);
        case ModifierType::Product:
            return tower.SetDamageType(TurretDamageType::EnemyPercent);
        case ModifierType::Fixed:
            return tower.SetDamageType(TurretDamageType::Fixed);
        }
    }
}
