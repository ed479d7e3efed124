/*
 * Rewrites the label every frame with the distance read from the player's vehicle, and leaves the
 * last text standing while there is no vehicle.
 */
#include "game/devtools/Odometer.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/battle/BattleController.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(Odometer);

void Odometer::Describe(Fields& field)
{
    field.Required("textMesh", textMesh);
}

void Odometer::OnUpdate()
{
    if (const Ref<VehicleController> mine = BattleController::MyVehicle())
        textMesh->SetText(Format("Odometer: {0}m", mine->Odometer()));
}
