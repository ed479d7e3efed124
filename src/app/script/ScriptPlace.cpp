/*
 * Reads a place as two numbers, or hands the line to the one registered reader of named places.
 */
#include "app/script/ScriptPlace.h"

#include "engine/render/Screen.h"

#include <fmt/format.h>

using namespace engine;

namespace app {

namespace {

auto& NamedPlaceReader()
{
    // Built at the first call, so a definition that is a global in another source file can
    // register itself whatever the order of initialisation.
    static std::function<ScriptPlace(ScriptLine&, PlaceUse)> read;
    return read;
}

} // namespace

NamedPlaceDefinition::NamedPlaceDefinition(std::function<ScriptPlace(ScriptLine&, PlaceUse)> read)
{
    NamedPlaceReader() = std::move(read);
}

ScriptPlace ReadPlace(ScriptLine& line, PlaceUse use)
{
    if (!line.NextIsNumber() && NamedPlaceReader())
        return NamedPlaceReader()(line, use);

    const Vector2 pixel{line.Number("a place's x"), line.Number("a place's y")};
    return [=] {
        // Checked when the step runs, against the screen's size at that moment.
        if (use == PlaceUse::Press && pixel != glm::clamp(pixel, Vector2(), Screen::Size()))
            throw ScriptError(fmt::format("that is outside the screen of {}x{}", Screen::Width(), Screen::Height()));
        return pixel;
    };
}

} // namespace app
