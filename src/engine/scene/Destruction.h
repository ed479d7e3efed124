#pragma once

#include "engine/base/Event.h"

namespace engine {

class SceneObject;

/// Raised with the root of a tree that is about to be destroyed: the last moment to take back an object lent to it.
inline Event<const SceneObject&> beforeDestruction;

} // namespace engine
