#include "game/core/tasks/CallbackProcessor.h"

#include "engine/content/Fields.h"

#include <mutex>

REGISTER_COMPONENT(CallbackProcessor);

namespace {

std::mutex queueLock;
std::vector<std::function<void()>> queuedCallbacks;

std::vector<std::function<void()>> TakeQueued()
{
    const std::lock_guard lock(queueLock);
    return std::exchange(queuedCallbacks, {});
}

} // namespace

void CallbackProcessor::QueueCallback(std::function<void()> action)
{
    const std::lock_guard lock(queueLock);
    queuedCallbacks.push_back(std::move(action));
}

void CallbackProcessor::OnUpdate()
{
    if (instance == this)
        std::ranges::move(TakeQueued(), std::back_inserter(executingCallbacks));

    // An action that throws ends this pass, and those after it run first in the next frame.
    while (!executingCallbacks.empty()) {
        const std::function<void()> action = std::move(executingCallbacks.front());
        executingCallbacks.pop_front();
        action();
    }
}
