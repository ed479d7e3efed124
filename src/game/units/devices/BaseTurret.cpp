#include "game/units/devices/BaseTurret.h"

#include "engine/physics/Collider.h"
#include "game/battle/StaticContainer.h"
#include "game/units/core/VehicleController.h"

int BaseTurret::ID() const
{
    return networkView->ViewId();
}

float BaseTurret::Height() const
{
    return bodyCollider->WorldBounds().size.y;
}

bool BaseTurret::IsFriend(const Ref<VehicleController>& unit) const
{
    return unit && (unit->PlayerId() == ownerId || StaticContainer::AreFriends(ownerId, unit->PlayerId()));
}
