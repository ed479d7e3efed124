/*
 * Fixes the order in which engine systems, component steps and coroutines run within a frame, and
 * the order in which they end. Systems join by constructing a FrameHook, which files itself under
 * its phase until it is destroyed. RunFrame then alternates hook phases with calls to Lifecycle
 * and Scheduler.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/async/Fiber.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Worker.h"
#include "engine/base/Logger.h"
#include "engine/scene/Application.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine {
namespace {

std::vector<const FrameHook*>& HooksOf(Phase phase)
{
    // A local static is made on first use, so hooks that are constants in other source files can
    // register during static initialisation in whatever order. Its size relies on Shutdown being
    // the last phase.
    static std::array<std::vector<const FrameHook*>, static_cast<int>(Phase::Shutdown) + 1> hooks;
    return hooks[static_cast<int>(phase)];
}

void RunPhysicsSteps()
{
    while (Time::BeginPhysicsStep()) {
        Lifecycle::Run(ComponentStep::Physics);
        FrameHook::Run(Phase::Simulation);
        Scheduler::RunPhysicsWaits();
        Time::EndPhysicsStep();
    }
}

} // namespace

FrameHook::FrameHook(Phase phase, std::function<void()> function, int order)
    : phase(phase), function(std::move(function)), order(order)
{
    auto& hooks = HooksOf(phase);
    // Goes in before the first hook of a higher order, so equal orders keep their order of
    // construction: a new 0 among 0, 5 gives 0, 0, 5.
    hooks.insert(std::ranges::find_if(hooks, [=](const FrameHook* other) { return other->order > order; }), this);
}

FrameHook::~FrameHook()
{
    std::erase(HooksOf(phase), this);
}

void FrameHook::Run(Phase phase)
{
    const auto& hooks = HooksOf(phase);
    // A hook may be made while the others run.
    for (std::size_t i = 0; i < hooks.size(); ++i) // NOLINT(modernize-loop-convert)
        Guarded(nullptr, hooks[i]->function);
}

void FrameLoop::RunFrame()
{
    // Looked at once per frame, so a pause delivered further down still lets that frame finish,
    // and a resume delivered here takes effect with the next frame.
    if (Application::IsPaused()) {
        Time::BeginFrame(true);
        FrameHook::Run(Phase::Notices);
        FrameHook::Run(Phase::Paused);
        Application::DeliverNotices();
        return;
    }

    Scenes::LoadRequested();
    Time::BeginFrame(false);
    Lifecycle::BeginFrame();

    FrameHook::Run(Phase::Notices);
    Application::DeliverNotices();
    FrameHook::Run(Phase::Input);
    FrameHook::Run(Phase::Realtime);
    FrameHook::Run(Phase::Requests);
    Workers::DeliverResults();

    Lifecycle::RunStarts();
    RunPhysicsSteps();

    FrameHook::Run(Phase::BeforeUpdate);
    Lifecycle::Run(ComponentStep::Update);
    Scheduler::RunDue();
    FrameHook::Run(Phase::Streams);
    FrameHook::Run(Phase::Tweens);
    FrameHook::Run(Phase::Agents);
    FrameHook::Run(Phase::Animation);

    // Components enabled since the first round of starts get theirs here, as a late update skips
    // those that have not started.
    Lifecycle::RunStarts();
    Lifecycle::Run(ComponentStep::LateUpdate);
    FrameHook::Run(Phase::AfterLateUpdate);

    Scheduler::RunEndOfFrameWaits();
    // Comes after the steps and before drawing, so what was destroyed in this frame is not drawn.
    Lifecycle::RunDestruction();
    FrameHook::Run(Phase::Draw);
    FrameHook::Run(Phase::BetweenFrames);
}

void FrameLoop::Shutdown()
{
    Application::AnnounceQuit();
    Scenes::UnloadEverything();
    Workers::Stop();
    Fiber::StopAll();
    Scheduler::Clear();
    Lifecycle::RunDestruction();
    FrameHook::Run(Phase::Shutdown);
}

} // namespace engine
