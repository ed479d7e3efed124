#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Container;
class SceneObject;

/// The project's container lives for the whole run. Each scene has one too, which sees the project's; it is installed
/// and started as the scene loads, and ends with it.
namespace Contexts {

Container& Project();

/// What components are injected from: the scene's container, or the project's while there is no scene.
Container& Current();

/// Runs the installers in the tree of a template, if one is given, and starts the project's container.
void StartProject(const Ref<SceneObject>& installers = nullptr);

} // namespace Contexts
} // namespace engine
