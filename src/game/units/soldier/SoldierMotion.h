/*
 * Names the soldier's animation parameters as compile-time constants, so that code such as
 * MovePlayer() and SwayWeapon() shares one spelling with the animator instead of repeating
 * strings.
 */
#pragma once

#include "engine/animation/MotionId.h"

/// The parameters of `content/Soldier/BattleMotions.yaml`.
namespace SoldierMotion {

using engine::MotionId;

// Read by SwayWeapon() as a float, where any value but zero means that he is strafing.
inline constexpr MotionId X_AXIS("xAxis");
inline constexpr MotionId Y_AXIS("yAxis");
inline constexpr MotionId AIMING_X_ANGLE("aimingXAngle");
inline constexpr MotionId AIMING_Y_ANGLE("aimingYAngle");
inline constexpr MotionId STOP_DIR_X("stopDirX");
inline constexpr MotionId STOP_DIR_Y("stopDirY");
inline constexpr MotionId SPEED_FACTOR("speedFactor");
inline constexpr MotionId RUN_FACTOR("runFactor");
inline constexpr MotionId RELOAD_FACTOR("reloadFactor");
inline constexpr MotionId FIRE_BURST_FACTOR("fireburstFactor");
// The quoted text is the key, and its capitals follow no single pattern, as this one and "isRun"
// show. Copy it exactly rather than deriving it from the constant's name.
inline constexpr MotionId LEFT_HAND("LeftHand");
inline constexpr MotionId IS_RUN("isRun");
inline constexpr MotionId IS_SPRINT("isSprint");
inline constexpr MotionId IS_AIMING("isAiming");
inline constexpr MotionId IS_RELOAD("isReload");
inline constexpr MotionId IS_FIRE("isFire");
inline constexpr MotionId FIRE_BURST_EFFECT("FireBurstEffect");
inline constexpr MotionId IS_THROW("isThrow");
inline constexpr MotionId IS_GRENADE("isGrenade");
inline constexpr MotionId IS_PUNCH("isPunch");
// While this is true, MovePlayer() returns before it reads any control.
inline constexpr MotionId IS_DEAD("isDead");
inline constexpr MotionId TURN_LEFT("turnLeft");
inline constexpr MotionId TURN_RIGHT("turnRight");
inline constexpr MotionId TURN_LEFT_90("turnLeft_90");
inline constexpr MotionId TURN_RIGHT_90("turnRight_90");
inline constexpr MotionId PUNCH_TRIGGER("IsPunchTrigger");
inline constexpr MotionId GRENADE_HIT("GrenadeHit");
inline constexpr MotionId LANDMINE_HIT("LandmineHit");
inline constexpr MotionId FORCE_RESPAWN("forceResp");

} // namespace SoldierMotion
