/*
 * Looks up the event behind a signal's class as an untyped pointer, which EventOf casts back to
 * its type; an undeclared class throws.
 */
#include "engine/inject/SignalBus.h"

#include "engine/base/TypeName.h"

#include <fmt/format.h>

namespace engine {

void* SignalBus::Declared(const std::type_info& signal) const
{
    const auto found = events.find(signal);
    if (found == events.end())
        throw std::logic_error(fmt::format("The signal {} was not declared", TypeName(signal)));
    return found->second.get();
}

} // namespace engine
