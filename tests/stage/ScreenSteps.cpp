/*
 * Script steps that change the picture's quality and size, with their numbers read before the step
 * runs.
 */
#include "app/script/Vocabulary.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"

using namespace app;
using namespace engine;

namespace {

const StepDefinition quality("quality", [](ScriptLine& line) {
    const int preset = ToInt(line.Number("a quality preset"));
    return Do([=] { Graphics::SetPreset(preset); });
});

const StepDefinition resolution("resolution", [](ScriptLine& line) {
    const int width = ToInt(line.Number("a width"));
    const int height = ToInt(line.Number("a height"));
    // Two frames pass before the step ends, so that the next one does not run in the frame of the
    // change.
    return InTurn({Do([=] { Screen::SetResolution(width, height, true); }), Frames(2)});
});

} // namespace
