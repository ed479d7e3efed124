/*
 * Runs a soldier's throws as timed routines: the gun goes down, the object is created and
 * released, and the gun comes back. The handle `throwing` holds the current routine, so that a new
 * throw or UnexpectedThrow can stop it. The owner announces each throw with its length and whether
 * it broke off a reload, and HandAnimationHandler plays only the hands from that on the other
 * clients. Every path has to end in giving the gun back, or the soldier stays unable to aim.
 */
#include "engine/base/Format.h"
#include "engine/physics/PhysicsBody.h"
#include "game/battle/GameManager.h"
#include "game/core/events/Dispatcher.h"
#include "game/startup/hub/OptionsValues.h"
#include "game/units/consumables/ConsumableInfo.h"
#include "game/units/devices/BattleItem.h"
#include "game/units/devices/Grenade.h"
#include "game/units/kits/WeaponsSpawner.h"
#include "game/units/soldier/SoldierController.h"
#include "game/units/weapons/FirearmsController.h"

namespace {

constexpr int GRENADE_THROW = 0;
constexpr float GUN_BACK_PAUSE = 1; ///< Seconds after the gun is back before he may throw again.
// A new grenade waits here, out of sight, until ShowGrenade puts it in the hand.
const Vector3 FAR_BELOW_THE_MAP{0, -100, 0};

} // namespace

void SoldierController::ThrowConsumableHandler(int itemType, std::string templateName,
                                               std::shared_ptr<ConsumableInfo> record)
{
    SetIsThrowing(true);
    // The old routine must stop first, because both would work on the same grenade and flags.
    throwing.Stop();
    // Stays off until TakeGunAgain allows fire again.
    firePermission = false;
    if (itemType == GRENADE_THROW)
        throwing = ThrowGrenade(std::move(templateName), std::move(record));
    else
        throwing = ThrowTurret(std::move(templateName), std::move(record), 1);
}

void SoldierController::BotGrenadeHandler()
{
    if (!IsBot())
        return;
    SetIsThrowing(true);
    throwing.Stop();
    // The empty name and record are filled in by ThrowGrenade, which picks the grenade for a bot
    // itself.
    throwing = ThrowGrenade({}, nullptr);
}

void SoldierController::BotDroneHandler(std::string templateName, int consumableId)
{
    if (!IsBot())
        return;
    SetIsThrowing(true);
    throwing.Stop();
    throwing = ThrowTurret(std::move(templateName), nullptr, consumableId);
}

std::string SoldierController::ThrownPath(const std::string& templateName) const
{
    return Format("{0}/{1}", GameManager::CurrentResourcesFolder(), templateName);
}

void SoldierController::StartThrow(bool isGrenade, float length)
{
    SetIsGrenade(isGrenade);
    SetIsThrowing(true);
    SetThrow(true);
    SetIsAiming(false);
    actualLength = length;
}

// Notes whether a reload was running before cancelling it. It must run before AnnounceThrow, which
// sends that note along.
void SoldierController::InterruptReload()
{
    throwInterruptedReload = firearms && firearms->ReloadingState();
    if (throwInterruptedReload)
        firearms->CancelReload(PlayerId());
}

void SoldierController::AnnounceThrow(float length)
{
    if (!IsMine())
        return;
    // The event carries whole numbers, so the length goes out in milliseconds: 1.5 seconds become
    // 1500, and HandAnimationHandler divides by 1000.
    Dispatcher::Send(EventId::StartHandAnimation,
                     EventInfo_IIB(ToInt(length * 1000), PlayerId(), throwInterruptedReload),
                     EventTargetType::ToOthers);
}

Routine SoldierController::ThrowGrenade(std::string templateName, std::shared_ptr<ConsumableInfo> record)
{
    const float length = normalLength / speedFactor;
    StartThrow(true, length);

    int consumableId = record ? record->id : 0;
    if (IsBot()) {
        templateName = EnumName(OptionsValues::MiscGameItem::Grenade);
        consumableId = OptionsValues::miscBattleItemId.GetOr(OptionsValues::MiscGameItem::Grenade);
    }
    GetGrenade(templateName, consumableId);
    AnnounceThrow(length);
    co_await Seconds(takeGrenade * length);

    // The grenade is tested again after each wait, since its creation may have failed or it may
    // have gone in the meantime.
    if (!ShowGrenade())
        co_return EndThrowAtOnce();
    co_await Seconds(throwGrenade * length);

    if (!grenadeObj || !grenade)
        co_return EndThrowAtOnce();
    // One unit upwards is added so that the grenade flies in an arc. From a weapon at (0, 1, 0) to
    // a sight point at (0, 0, 10) this gives (0, 0, 10) instead of (0, -1, 10).
    ThrowGrenade(camSightPoint - WeaponPosition() + Vector3(0, 1, 0));
    co_await Seconds(takeGunAgain * length);

    TakeGunAgain();
    co_await Seconds(GUN_BACK_PAUSE);
    SetIsThrowing(false);
}

void SoldierController::GetGrenade(const std::string& templateName, int consumableId)
{
    InterruptReload();
    SetIsAiming(false);

    grenadeObj = NetworkedObject::Create(ThrownPath(templateName), FAR_BELOW_THE_MAP, Object().Rotation(),
                                         BattleItem::CreationData(PlayerId(), consumableId));
    grenade = grenadeObj ? grenadeObj->Get<Grenade>() : nullptr;
    if (!grenade)
        return;
    // Until it is shown, the grenade is inactive and cannot collide with anything.
    grenade->Deactivate();
    grenade->DisableColliders();
}

bool SoldierController::ShowGrenade()
{
    if (!grenadeObj || !grenade)
        return false;
    grenade->UseSmallCollider(true);
    if (grenadeHolder) {
        grenadeObj->SetPosition(grenadeHolder->Position());
        grenadeObj->SetRotation(grenadeHolder->Rotation());
        grenadeObj->SetParent(grenadeHolder.Get());
    }
    grenadeObj->SetActive(true);
    return true;
}

void SoldierController::ThrowGrenade(Vector3 direction)
{
    if (!grenadeObj || !grenade)
        return;
    // Let go of the hand first, or the grenade would keep moving with the soldier.
    grenadeObj->SetParent(nullptr);
    grenade->UseSmallCollider(false);
    grenade->Throw(direction);
    // Forgetting the grenade makes a second call do nothing, so that one grenade is thrown only
    // once.
    grenadeObj = nullptr;
    grenade = nullptr;
}

// Ends a throw that has lost its grenade. The gun comes back without the usual pause, so that he
// is not stuck with empty hands.
void SoldierController::EndThrowAtOnce()
{
    SetIsThrowing(false);
    TakeGunAgain();
    throwing = {};
}

Routine SoldierController::ThrowTurret(std::string templateName, std::shared_ptr<ConsumableInfo> record,
                                       int consumableId)
{
    const float length = throwTurretTime / speedFactor;
    StartThrow(false, length);
    InterruptReload();
    // Keeps the broken-off reload in mind, so that TakeGunAgain starts it anew.
    SetIsReloading(throwInterruptedReload);
    // A player's item brings its own id; a bot keeps the one passed in.
    if (!IsBot() && record)
        consumableId = record->id;
    AnnounceThrow(length);
    co_await Seconds(throwCloseTime * length);

    const Vector3 from = grenadeHolder ? grenadeHolder->Position() : Object().Position();
    NetworkedObject::Create(ThrownPath(templateName), from, Object().Rotation(),
                            BattleItem::CreationData(PlayerId(), consumableId));
    co_await Seconds(takeGunAgain * length);

    SetIsGrenade(true);
    TakeGunAgain();
    co_await Seconds(GUN_BACK_PAUSE);
    SetIsThrowing(false);
}

void SoldierController::TakeGunAgain()
{
    // An unfinished reload starts over with its full time; only a loaded gun is aimed at once.
    if (IsReloading() || (firearms && firearms->ReloadingState()))
        firearms->Reload(ReloadTime(), false);
    else
        SetIsAiming(true);
    SetThrow(false);
    firePermission = true;
}

// Lets go of the grenade in the middle of a throw. The routine is stopped first, so that it cannot
// go on to throw as well.
void SoldierController::UnexpectedThrow()
{
    throwing.Stop();
    throwing = {};
    if (grenadeObj && grenade && weaponSpawner) {
        const Vector3 from = grenadeObj->Position();
        const Vector3 towards = weaponSpawner->Object().Position() - from;
        // Moves the grenade by DIFF towards the weapon spawner, whatever the distance between
        // them.
        grenadeObj->SetPosition(from + Normalized(towards) * DIFF);
    }
    // Without a direction the grenade is released rather than aimed. If none is held, this does
    // nothing.
    ThrowGrenade(Vector3{});
    SetIsThrowing(false);
    TakeGunAgainLater();
}

Routine SoldierController::TakeGunAgainLater()
{
    co_await Seconds(GUN_BACK_PAUSE);
    TakeGunAgain();
}

bool SoldierController::CheckGrenade()
{
    if (!grenade)
        return false;
    grenade->UseSmallCollider(true);
    return true;
}

void SoldierController::HandAnimationHandler(const EventInfo_IIB& hand)
{
    // The player's own soldier already runs the full routine, and the event reaches every soldier
    // here, so the id has to match.
    if (IsMain() || hand.int2 != PlayerId())
        return;
    const float seconds = static_cast<float>(hand.int1) / 1000;
    // A negative length from the network is dropped before any flag is set.
    if (!std::isfinite(seconds) || seconds < 0)
        return;

    SetIsThrowing(true);
    SetIsAiming(false);
    SetThrow(true);
    CallAfter(seconds, BIND(CancelThrow));
    // After a throw that broke off a reload, the reload starts again; otherwise he aims again. A
    // value of 1500 does this after 1.5 seconds.
    if (hand.bool1) {
        firearms->StopReloadRoutine();
        CallAfter(seconds, BIND(AfterThrowing));
    } else {
        CallAfter(seconds, BIND(RestoreAiming));
    }
}

void SoldierController::CancelThrow()
{
    SetIsThrowing(false);
    SetThrow(false);
}

void SoldierController::AfterThrowing()
{
    firearms->Reload(ReloadTime(), false);
}
