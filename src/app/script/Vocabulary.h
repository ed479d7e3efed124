#pragma once

#include "app/script/ScriptLine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

/// What scripts can say. Any file adds to it by defining a constant of one of the four kinds below:
///
///     const StepDefinition hold("hold", [](ScriptLine& line) {
///         const Key key = KeyNamed(line.Word("a key's name"));
///         const float seconds = line.Seconds();
///         return InTurn({Do([=] { InputFeed::KeyDown(key); }), Sleep(seconds), Do([=] { InputFeed::KeyUp(key); })});
///     });
///
/// A script's file is read whole before the game starts, so reading a line must not look at the scene; its step does.
namespace app {

/// Called between frames until it gives true; the next step then follows at once. It fails by throwing a `ScriptError`.
using ScriptStep = std::function<bool()>;
/// Whether something is so at this moment.
using ScriptCondition = std::function<bool()>;

/// A step that begins with the word `name`; `read` takes the rest of its line.
struct StepDefinition {
    StepDefinition(std::string name, std::function<ScriptStep(ScriptLine&)> read);
};

/// A condition for `wait NAME ...` and `expect NAME ...`, and for both with `no`.
struct ConditionDefinition {
    ConditionDefinition(std::string name, std::function<ScriptCondition(ScriptLine&)> read);
};

/// What `tree` prints after an object's components, such as its visible text; empty for nothing.
struct TreeAnnotation {
    explicit TreeAnnotation(std::function<std::string(engine::SceneObject&)> describe);
};

/// A total that only grows, such as "draw_calls"; `timings` prints how much it grew.
struct TimingsCounter {
    TimingsCounter(std::string name, std::function<std::int64_t()> total);
};

/// A step that takes no time.
ScriptStep Do(std::function<void()> action);
ScriptStep Frames(int count);
/// Counts the engine's real time, which goes on while the game is suspended. It takes at least a frame.
ScriptStep Sleep(float seconds);
ScriptStep InTurn(std::vector<ScriptStep> steps);
/// A step that is made only when its turn comes, and so can depend on what the scene then holds.
ScriptStep Deferred(std::function<ScriptStep()> make);

/// Reads a whole line that is not empty.
ScriptStep ReadStep(ScriptLine& line);
ScriptCondition ReadCondition(ScriptLine& line);

} // namespace app
