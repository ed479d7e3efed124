#include "app/script/Vocabulary.h"
#include "engine/base/Logger.h"
#include "engine/content/Fields.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"

using namespace app;
using namespace engine;

namespace {

const StepDefinition quality("quality", [](ScriptLine& line) {
    const int preset = ToInt(line.Number("a quality preset"));
    return Do([=] { Graphics::SetPreset(preset); });
});

} // namespace

/// Logs the notices that come from the window.
class WindowWatcher : public Component {
    void OnStart() override { Screen::resized += BIND(OnResized); }
    void OnResized() { Logger::Info(fmt::format("screen {}x{}", Screen::Width(), Screen::Height())); }
    void OnFocus(bool focused) override { Logger::Info(focused ? "focus gained" : "focus lost"); }
    void OnQuit() override { Logger::Info("quitting"); }
};

REGISTER_COMPONENT(WindowWatcher);
