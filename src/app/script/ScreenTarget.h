#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Label;
class SceneObject;
} // namespace engine

namespace app {

class ScriptLine;

/// A place on the screen as a script names it: an object's path, or a "text" that shows.
class ScreenTarget {
public:
    explicit ScreenTarget(ScriptLine& line);

    /// Where a finger reaches it. Throws a `ScriptError` that says why if it is hidden, covered, disabled or one of
    /// several.
    engine::Vector2 Reach() const;

    /// Its middle, whatever lies there.
    engine::Vector2 Middle() const;

private:
    bool isText;
    std::string name;
};

/// The middles of the enabled widgets that a tap would reach now, with their objects' paths.
std::vector<std::pair<engine::Vector2, std::string>> ReachableWidgets();

/// Whether a player could read the label, if nothing lay over it.
bool IsOnShow(const engine::Label& label);

/// Whether a control of the immediate-mode interface on the screen has this in its text.
bool ImmediateControlSays(std::string_view text);
/// The texts on the screen of the immediate-mode controls that the object's components drew, or empty.
std::string ImmediateControlsOf(const engine::SceneObject& object);

} // namespace app
