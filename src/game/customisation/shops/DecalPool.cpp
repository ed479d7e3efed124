/*
 * Imports the decal list before each build, and answers ownership from the current unit's rents.
 */
#include "game/customisation/shops/DecalPool.h"

#include "game/customisation/shops/CurrentRents.h"

REGISTER_COMPONENT(DecalPool);

DecalPool::List DecalPool::GetItems()
{
    Import("decals");
    return BodykitPool::GetItems();
}

bool DecalPool::IsOwned(int id) const
{
    return CurrentRents::OfDecal(id).has_value();
}
