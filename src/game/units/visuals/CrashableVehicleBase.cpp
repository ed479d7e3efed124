/*
 * Listens to kills from the moment it wakes, and answers at once when int1 of the kill is the
 * local player's id.
 */
#include "game/units/visuals/CrashableVehicleBase.h"

#include "engine/content/Fields.h"
#include "game/battle/BattleController.h"
#include "game/core/events/Dispatcher.h"

REGISTER_COMPONENT(MortalSoldier);

void CrashableVehicleBase::OnWake()
{
    Dispatcher::Subscribe(EventId::TankKilled, BIND(OnTankKilled));
}

void CrashableVehicleBase::OnTankKilled(const EventInfo_II& kill)
{
    if (kill.int1 == BattleController::MyPlayerId())
        Dispatcher::Send(EventId::DeathAnimationDone);
}
