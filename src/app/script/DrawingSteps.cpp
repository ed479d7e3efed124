/*
 * Lets a script save the screen as a PNG file, and counts draw calls for the timings.
 */
#include "app/script/Vocabulary.h"
#include "engine/base/Files.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace app {
namespace {

const StepDefinition screenshot("screenshot", [](ScriptLine& line) {
    // Resolved while the line is read, so a later change of the working directory doesn't move the
    // file.
    const std::filesystem::path file = std::filesystem::absolute(line.WordOrText("a file's name"));
    return Do([=] {
        try {
            Files::Write(file, Screen::Capture()->EncodePng());
        } catch (const std::runtime_error& error) {
            // A file that can't be written thus fails as a script step.
            throw ScriptError(error.what());
        }
    });
});

const TimingsCounter drawCalls("draw_calls", Graphics::DrawCallsSinceStart);

} // namespace
} // namespace app
