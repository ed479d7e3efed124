#include "game/customisation/shops/PatternPool.h"

#include "game/customisation/shops/CurrentRents.h"

REGISTER_COMPONENT(PatternPool);

PatternPool::List PatternPool::GetItems()
{
    Import("patterns");
    // Patterns that are not on offer count for the maxima too.
    for (const Ref<PatternInEditor>& source : bodykitsInEditor)
        TryUpdateMaxValues(*source);
    return BodykitPool::GetItems();
}

bool PatternPool::IsOwned(int id) const
{
    return CurrentRents::OfPattern(id).has_value();
}
