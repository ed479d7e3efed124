/*
 * Plays a list of animation steps in order as a cancellable task, once or in a cycle. Run puts the
 * targets back, measures them anew and begins; Stop puts them back and cancels. The run member
 * marks a sequence as taken from Begin on, start delay included, while isRunning turns true only
 * after that delay. Hovering, another controller or a watched object can drive Run and Stop, and
 * controllers on one object can silence each other.
 */
#include "game/ui/animation/AnimUIController.h"

#include "engine/async/Stream.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Touchable.h"
#include "game/server/ProfileInfo.h"
#include "game/ui/animation/AnimUIComponentFactory.h"

constexpr float LONGEST_RANDOM_START = 4;

REGISTER_COMPONENT(AnimUIController);

void AnimUIController::Describe(Fields& field)
{
    field("speedAnimation", speedAnimation);
    field("IsCyclic", isCyclic);
    field("DontShowIfVip", dontShowIfVip);
    field("TurnOffOtherAnimation", turnOffOtherAnimation);
    field("IsAutomatically", isAutomatically);
    field("RandomStart", randomStart);
    field("CustomStart", customStart);
    field("OnHover", onHover);
    field("RunWithOtherAnimation", runWithOtherAnimation);
    field("ShowWhileActiveThisObject", showWhileActiveThisObject);
    field("Animations", animations);
}

void AnimUIController::OnStart()
{
    otherComponents = Object().GetAll<AnimUIController>();
    // Without this, StopOthers in Begin would act on the controller itself.
    std::erase(otherComponents, Ref<AnimUIController>(this));
    // Run may have been called before the start; measuring again then would take a target in
    // mid-movement for its resting state.
    if (!run)
        BuildLogic();

    if (onHover) {
        const Ref<Touchable> item = Object().GetOrAdd<Touchable>();
        item->hoverOver += BIND(OnPointerEntered);
        item->hoverOut += BIND(OnPointerLeft);
    }
    if (runWithOtherAnimation)
        Streams::EveryFrame().Subscribe(BIND(FollowOtherAnimation));
    if (!isAutomatically || IsSuppressed())
        return;

    if (showWhileActiveThisObject)
        Streams::EveryFrame().Subscribe(BIND(FollowWatchedObject));
    else if (!run)
        Begin();
}

bool AnimUIController::IsSuppressed() const
{
    return dontShowIfVip && profile->IsPlayerVIP();
}

void AnimUIController::Run()
{
    if (run || IsSuppressed())
        return;
    // Init takes the present state as the start, so the targets must be back in place before the
    // logic is rebuilt.
    ResetLogic();
    BuildLogic();
    Begin();
}

void AnimUIController::Stop()
{
    if (!run)
        return;
    ResetLogic();
    isRunning = false;
    // The member is emptied before Cancel, so a Stop reached during the cancelling returns at
    // once.
    if (std::optional<CancelSource> ending = std::exchange(run, std::nullopt))
        ending->Cancel();
}

void AnimUIController::BuildLogic()
{
    animationLogic.clear();
    for (const AnimUIComponent& step : animations) {
        // Every step is measured before the first one moves, and the order matches animations, as
        // PlayStep uses one index for both lists.
        std::unique_ptr<IAnimation> logic = AnimUIComponentFactory::CreateComponent(EnumName(step.mode));
        logic->Init(step);
        animationLogic.push_back(std::move(logic));
    }
}

void AnimUIController::ResetLogic()
{
    for (const std::unique_ptr<IAnimation>& logic : animationLogic)
        logic->Reset();
}

void AnimUIController::Begin()
{
    if (animations.empty())
        return;
    StopOthers();
    Animate(run.emplace().Token());
}

Task<> AnimUIController::Animate(CancelToken token)
{
    // Holds for each run of an automatic controller, not just the first; randomStart wins over
    // customStart.
    if (isAutomatically && (randomStart || customStart > 0))
        co_await Seconds(randomStart ? Random::Range(0.f, LONGEST_RANDOM_START) : customStart, token);
    isRunning = true;

    for (std::size_t index = 0;; index = (index + 1) % animations.size()) {
        co_await PlayStep(index, token);
        if (!isCyclic && index + 1 == animations.size())
            break;
        // Gives up a frame between steps even if they have no duration, so that a cycle of empty
        // steps cannot spin without end.
        co_await NextFrame(token);
    }
    // If one of the others silences its neighbours too, its Begin already stops this controller,
    // and the Stop below finds no run.
    StartOthers();
    Stop();
}

Task<> AnimUIController::PlayStep(std::size_t index, CancelToken token)
{
    co_await Seconds(animations[index].delayBefore, token);
    // With the default 0.02 a frame, a duration of 1 takes about 50 frames, whatever the frame
    // rate; a duration of 0 skips the movement.
    for (float time = 0; time < animations[index].duration; time += speedAnimation) {
        animationLogic[index]->Anim(time);
        co_await NextFrame(token);
    }
    // The target is back at its start before delayAfter begins.
    animationLogic[index]->Reset();
    co_await Seconds(animations[index].delayAfter, token);
}

void AnimUIController::FollowOtherAnimation()
{
    // Called each frame, but Run returns at once while a run exists. The other's start delay does
    // not count as running, so this one waits for it.
    if (runWithOtherAnimation && runWithOtherAnimation->isRunning)
        Run();
}

void AnimUIController::FollowWatchedObject()
{
    if (showWhileActiveThisObject && showWhileActiveThisObject->IsActiveInScene()) {
        Run();
    } else if (run) {
        // Stop empties run, so the others are started once and not on every frame that the watched
        // object is hidden.
        Stop();
        StartOthers();
    }
}

void AnimUIController::OnPointerEntered()
{
    // The others put their targets back before Run measures its own, which may be the same
    // objects.
    StopOthers();
    Run();
}

void AnimUIController::OnPointerLeft()
{
    StartOthers();
    Stop();
}

void AnimUIController::StopOthers()
{
    for (const Ref<AnimUIController>& other : otherComponents) {
        if (turnOffOtherAnimation && other)
            other->Stop();
    }
}

void AnimUIController::StartOthers()
{
    for (const Ref<AnimUIController>& other : otherComponents) {
        // A reference may be empty by now, so each is tested before use.
        if (turnOffOtherAnimation && other)
            other->Run();
    }
}
