/*
 * Calls the linked method through `Guarded`, and does nothing while the link is unset.
 */
#include "engine/content/MethodLink.h"

#include "engine/base/Logger.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void MethodLink::Call(const std::vector<std::any>& arguments) const
{
    // The name is copied, so it stays valid if the call destroys this link.
    if (*this)
        Guarded(target.Get(), [this, &arguments, name = method] { target->CallMethod(name, arguments); });
}

} // namespace engine
