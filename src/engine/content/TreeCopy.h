#pragma once

#include "engine/base/Ref.h"

#include <utility>
#include <vector>

namespace engine {

class Component;
class SceneObject;

/// Copies a tree of objects with its components' fields, and knows which copy stands for which original.
class TreeCopy {
public:
    /// The copy is outside the scene.
    static Ref<SceneObject> Of(const SceneObject& original);

    /// The copy of an object or component of the tree, or null for one outside it.
    Tracked* CopyOf(const Tracked* original) const;

private:
    void CopyStructure(const SceneObject& original, SceneObject& copy);
    void CopyFields();

    std::vector<std::pair<const Tracked*, Tracked*>> copies;
    std::vector<std::pair<Component*, Component*>> components;
};

} // namespace engine
