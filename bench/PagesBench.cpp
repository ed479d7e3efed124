#include "engine/content/Resources.h"
#include "engine/device/Folders.h"
#include "engine/inject/Container.h"
#include "engine/inject/Contexts.h"
#include "engine/scene/FrameLoop.h"
#include "game/core/messages/MessageBroker.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace {

constexpr int BUTTONS_ON_A_PAGE = 100;
/// Thirty seconds' worth at the fixed step: far longer than the texts or the pager take to wake.
constexpr int MOST_FRAMES_TO_WAIT = 1800;

/// Runs frames until the condition holds, and throws after `MOST_FRAMES_TO_WAIT`, rather than wait for ever.
void RunFramesUntil(bool (*condition)(), std::string_view what)
{
    for (int frame = 0; !condition(); ++frame) {
        if (frame == MOST_FRAMES_TO_WAIT)
            throw std::runtime_error(fmt::format("{} did not come in {} frames", what, MOST_FRAMES_TO_WAIT));
        FrameLoop::RunFrame();
    }
}

void AwaitTexts()
{
    RunFramesUntil(Localizer::Loaded, "the texts");
    FrameLoop::RunFrame();
}

/// The gallery, with two of its pages full of translated buttons.
Ref<SceneObject> OpenGallery()
{
    // Another benchmark of this program may have started the services already, but not with the test content.
    Folders::AddContentRoot("tests/content");
    if (!Localizer::Instance()) {
        Contexts::Project().Bind<IMessageBrokerGlobal>().FromInstance(std::make_shared<IMessageBrokerGlobal>());
        Contexts::Project().Bind<Localizer>();
        Contexts::StartProject();
        AwaitTexts();
    }
    const Ref<SceneObject> root = Resources::Spawn("PagesGallery");
    const Ref<SceneObject> button = root->Find("MessageBox/Wrapper/Window/btnOk");
    RunFramesUntil(GUIPager::HasInstance, "the pager");
    for (const char* page : {"Bank", "Armory"}) {
        GUIPager::SetActivePage(page);
        for (int i = 0; i < BUTTONS_ON_A_PAGE; ++i)
            button->Copy({.parent = root->Find(page)});
    }
    return root;
}

/// The goal is 1 ms.
void SwitchPage(benchmark::State& state)
{
    const Ref<SceneObject> root = OpenGallery();
    for (auto _ : state)
        GUIPager::SetActivePage(GUIPager::ActivePageName() == "Bank" ? "Armory" : "Bank", false);
    root->DestroyNow();
}
BENCHMARK(SwitchPage)->Unit(benchmark::kMillisecond);

/// The goal is 50 ms.
void ChangeLanguage(benchmark::State& state)
{
    using enum LocalizationLanguage;
    const Ref<SceneObject> root = OpenGallery();
    for (auto _ : state) {
        Localizer::SetLanguage(Localizer::Language() == Russian ? English : Russian);
        AwaitTexts();
    }
    root->DestroyNow();
}
BENCHMARK(ChangeLanguage)->Unit(benchmark::kMillisecond);

} // namespace
