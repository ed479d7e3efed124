#pragma once

#include "app/script/ScriptLine.h"
#include "engine/base/Math.h"

#include <functional>

namespace app {

/// Why a step goes to a place. What is to be pressed must be within a player's reach; what is only moved to need not.
enum class PlaceUse { Press, MoveTo };

/// A pixel of the screen, found when its step's turn comes. It throws a `ScriptError` if there is no such place now.
using ScriptPlace = std::function<engine::Vector2()>;

/// Reads `X Y`, or else a place by its name. `tap`, `drag`, `press`, `move` and `wheel` all take their places this way.
ScriptPlace ReadPlace(ScriptLine& line, PlaceUse use);

/// The one constant of this kind says how `PATH` and `"text"` become places. `read` takes that one word.
struct NamedPlaceDefinition {
    explicit NamedPlaceDefinition(std::function<ScriptPlace(ScriptLine&, PlaceUse)> read);
};

} // namespace app
