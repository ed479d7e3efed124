/*
 * Carries a pooled shell from one use to the next: enabling it gives it a new id, `Activate` gives
 * it an owner and a target, and `Explosion` plays the hit and hands it back. Shells with
 * `ownerTracking` are also listed under their owner's id while active. `ownerId` may therefore
 * change only between leaving one list and joining the next, or the old entry could not be found.
 */
#include "game/units/weapons/shells/Shell.h"

#include "engine/content/Fields.h"
#include "engine/realtime/Realtime.h"
#include "game/battle/BattleController.h"
#include "game/bots/BotDispatcher.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"
#include "game/units/weapons/shells/ShellItem.h"

REGISTER_COMPONENT(Shell);
REGISTER_COMPONENT(IRCM);
REGISTER_COMPONENT(SACLOSMissile);

void Shell::Describe(Fields& field)
{
    field.Required("shellItem", shellItem);
}

void Shell::OnWake()
{
    // "Rocket(Clone)" becomes "Rocket". Without the suffix, `find` returns `npos` and the whole
    // name is kept.
    shellName = Object().Name().substr(0, Object().Name().find("(Clone)"));
}

void Shell::OnEnable()
{
    // The id marks one use of the shell, not the pooled object, which gets another when it is
    // enabled again.
    id = currentId++;
    JoinOwnersList();
}

void Shell::JoinOwnersList()
{
    // New shells go to the end, which is what makes the first match in `SelectFirstShellOrDefault`
    // the oldest.
    if (shellItem->ownerTracking && IsActiveAndEnabled())
        allActiveShells[ownerId].push_back(this);
}

void Shell::LeaveOwnersList()
{
    if (shellItem->ownerTracking)
        std::erase(allActiveShells[ownerId], Ref<Shell>(this));
}

void Shell::Activate(const VehicleController& owner, int shellDamage, int mask, int victim, ShellType type)
{
    // The pool has switched it on while it still bore its last owner's id.
    LeaveOwnersList();
    ownerId = owner.PlayerId();
    JoinOwnersList();

    damage = shellDamage;
    victimId = victim;
    hitMask = mask;
    shellType = type;
    Object().SetActive(true);
    // On the master client bots' shells are local as well, so they are ruled out here.
    if (IsLocal() && !BotOwns())
        Dispatcher::Send(EventId::MyTankShots, EventInfo_I(EnumNumber(shellType)));
}

void Shell::Explosion(Vector3 position, bool hitsUnit)
{
    shellItem->Explosion(position, hitsUnit);
    ReturnObject();
}

void Shell::OnReturnedToPool()
{
    // The object is used again, so the distance of this flight must not leak into the next.
    flightDistance = 0;
    Object().SetActive(false);
}

bool Shell::IsLocal() const
{
    return ownerId == BattleController::MyPlayerId() || (BotOwns() && Realtime::IsMaster());
}

bool Shell::BotOwns() const
{
    return BotDispatcher::IsBotId(ownerId);
}

std::string Shell::ToString() const
{
    return fmt::format("Shell {{ shellName = {0}, shellType = {1}, ownerId = {2} }}", shellName, shellType, ownerId);
}
