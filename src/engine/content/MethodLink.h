#pragma once

#include "engine/base/Ref.h"

#include <any>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

/// A field by which content names a method to call: `OnBuy` for the nearest object, from this one upwards, with a
/// component that has it, or `Shop/Panel.OnBuy` for that of another object.
struct MethodLink {
    explicit operator bool() const { return target && !method.empty(); }

    /// Does nothing if it is not set. An exception is logged.
    void Call(const std::vector<std::any>& arguments = {}) const;

    Ref<SceneObject> target;
    std::string method;
};

} // namespace engine
