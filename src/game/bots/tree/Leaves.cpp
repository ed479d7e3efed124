/*
 * Does the work of the leaf nodes. Most act and succeed within one tick; a routine, a wait and a
 * wait for an animator state can answer `Continue`, and the first two keep their progress in the
 * node until they end, then clear it so that the node can run again.
 */
#include "game/bots/tree/Leaves.h"

#include "engine/animation/BodyAnimator.h"
#include "engine/scene/Time.h"

namespace BTNodes {

BTState BTAction::Tick()
{
    if (fn) {
        fn();
        return BTState::Success;
    }
    if (!routine)
        routine = routineFactory.create();
    // The first step runs in the tick that creates the routine. Steps giving `Continue`,
    // `Continue` and nothing take three ticks, the last a success.
    const BTState result = routine().value_or(BTState::Success);
    if (result != BTState::Continue)
        routine = nullptr;
    return result;
}

BTState Wait::Tick()
{
    // A negative time means not started. Wait(2) first ticked at 10 ends at the first tick from 12
    // on.
    if (future < 0)
        future = Time::Now() + seconds;
    if (Time::Now() < future)
        return BTState::Continue;
    future = NOT_WAITING;
    return BTState::Success;
}

std::string Wait::ToString() const
{
    return Format("Wait : {0} / {1}", future - Time::Now(), seconds);
}

BTState Trigger::Tick()
{
    if (set)
        animator->SetTrigger(id);
    else
        animator->ResetTrigger(id);
    return BTState::Success;
}

BTState SetBool::Tick()
{
    animator->SetBool(id, value);
    return BTState::Success;
}

std::string SetBool::ToString() const
{
    return Format("SetBool : {0} = {1}", name, value);
}

WaitForAnimatorState::WaitForAnimatorState(Ref<BodyAnimator> watched, const std::string& stateName, int layer)
    : AnimatorNode(std::move(watched), stateName), layer(layer)
{
    // A missing state is only logged; the node is built either way. The animator must already
    // exist here.
    if (!animator->HasState(layer, id))
        Logger::Error("The animator does not have state: " + name);
}

BTState WaitForAnimatorState::Tick()
{
    return animator->IsInState(layer, id) ? BTState::Success : BTState::Continue;
}

BTState SetActive::Tick()
{
    object->SetActive(active);
    return BTState::Success;
}

std::string SetActive::ToString() const
{
    return Format("Set Active : {0} = {1}", object->Name(), active);
}

BTState Log::Tick()
{
    Logger::Info(msg);
    return BTState::Success;
}

} // namespace BTNodes
