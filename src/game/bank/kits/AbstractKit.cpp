/*
 * Holds a kit's store id and sale window; the duration is derived from the window's two ends, so
 * it cannot drift from them.
 */
#include "game/bank/kits/AbstractKit.h"

#include "engine/base/Numbers.h"
#include "game/Engine.h"

std::int64_t AbstractKit::Duration() const
{
    return WrappingSubtract(availableTo, availableFrom);
}

void AbstractKit::UpdateInfo(const Value& dictionary)
{
    // A dictionary without the key leaves the id as it was.
    if (const Value* id = dictionary.Find("itemId"))
        itemId = id->ToString();
}

void AbstractKit::SetWindow(std::int64_t from, std::int64_t to)
{
    availableFrom = from;
    availableTo = to;
}
