#include "vendors/social/LocalPanels.h"

#include "engine/async/Waits.h"
#include "engine/base/Files.h"
#include "engine/base/Logger.h"
#include "engine/content/Resources.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/value/Json.h"
#include "engine/widgets/Label.h"
#include "vendors/ads/LocalAdPanel.h"

namespace vendors {

using namespace engine;

namespace {

constexpr std::string_view SCREEN = "vendors/LocalScreen";
constexpr int TIMEOUT_SECONDS = 30;

} // namespace

Ref<SceneObject> OpenLocalPanel(std::string_view path, std::string_view name)
{
    // Not below the game's interface camera: whatever the game shows meanwhile, a waiting indicator among it, would
    // draw over the panel.
    const Ref<SceneObject> screen = Resources::Spawn(SCREEN);
    Ref<SceneObject> root = screen ? Resources::Spawn(std::string(path), {.parent = screen}) : nullptr;
    if (!root) {
        // Without its panel the empty screen would stay behind. The focus has not been reported as
        // lost yet, so there is nothing to give back.
        if (screen)
            screen->Destroy();
        return nullptr;
    }
    root->SetName(std::string(name));
    Application::ReportFocus(false);
    return root;
}

void CloseLocalPanel(const Ref<SceneObject>& panel)
{
    // A null panel is allowed, for one that has already gone with its scene: the focus must come
    // back even then.
    if (panel) {
        const Ref<SceneObject> screen = panel->Parent();
        (screen ? screen : panel)->Destroy();
    }
    Application::ReportFocus(true);
}

namespace {

Task<> Deliver(std::function<void()> work)
{
    // The coroutine holds its own copy of the work, which therefore outlives the caller's return.
    co_await NextFrame();
    work();
}

} // namespace

void Later(std::function<void()> work)
{
    Deliver(std::move(work));
}

void Keep(const std::filesystem::path& file, const Value& value)
{
    try {
        Files::Write(file, Json::Write(value));
    } catch (const std::runtime_error& error) {
        Logger::Warning(error.what());
    }
}

void ReadKept(const std::filesystem::path& file, std::string_view damaged,
              const std::function<bool(const std::optional<Value>&)>& take)
{
    const std::optional<std::string> text = Files::TryRead(file);
    // Without a file `take` is not called at all, so whatever it would set keeps its value.
    if (text && !take(Json::Parse(*text)))
        Files::SetAside(file, damaged);
}

Task<bool> AskOnDialog(std::string name, std::string title, std::string text)
{
    const Ref<SceneObject> root = OpenLocalPanel("vendors/LocalDialog", name);
    const Ref<LocalAdPanel> panel = root ? root->Get<LocalAdPanel>() : nullptr;
    if (!panel) {
        CloseLocalPanel(root);
        co_return false;
    }
    for (const auto& [path, shown] : {std::pair{"Window/Title", title}, std::pair{"Window/Body", text}})
        if (const Ref<SceneObject> part = root->Find(path))
            if (const Ref<Label> label = part->Get<Label>())
                label->SetText(shown);
    // Shared with the handler, which may outlive this coroutine.
    const auto answer = std::make_shared<std::optional<bool>>();
    panel->answered += Delegate<bool>::Unowned([answer](bool send) { *answer = send; });
    // A panel destroyed without an answer also ends the wait, and counts as false.
    while (panel && !*answer)
        co_await NextFrame();
    CloseLocalPanel(panel ? Ref(&panel->Object()) : nullptr);
    co_return answer->value_or(false);
}

Task<std::optional<Value>> AskStandIn(WebRequest::Pointer request)
{
    request->SetTimeout(TIMEOUT_SECONDS);
    co_await request->Send();
    co_return request->Answer().Succeeded() ? Json::Parse(request->Answer().body) : std::nullopt;
}

} // namespace vendors
