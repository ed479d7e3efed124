/*
 * Keeps the player id of the unit it came from and destroys its object when a leaver has the same
 * id; until `Init` that id is 0.
 */
#include "game/units/visuals/Wreck.h"

#include "engine/content/Fields.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"

void Wreck::Describe(Fields& field)
{
    field("turret", turret);
}

void Wreck::Init(const VehicleController& unit)
{
    playerId = unit.PlayerId();
}

void Wreck::OnWake()
{
    Dispatcher::Subscribe(EventId::TankLeftTheGame, BIND(OnTankLeftTheGame));
}

void Wreck::OnTankLeftTheGame(const EventInfo_I& leaver)
{
    if (leaver.int1 == playerId)
        Object().Destroy();
}
