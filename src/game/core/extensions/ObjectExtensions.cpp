/*
 * Holds the untemplated half of the asynchronous lookups and copies: the frame time test, the
 * failure reports and the copying itself. The templates in the header check their arguments here,
 * then await the copy and pick the wanted component out of it.
 */
#include "game/core/extensions/ObjectExtensions.h"

#include "game/core/logging/Log.h"

namespace ObjectExtensions {
namespace detail {

bool WasLastFrameLong()
{
    constexpr float FRAME_BUDGET = 0.018f;
    return Time::UncappedDelta() > FRAME_BUDGET;
}

void FailMissingObject(const std::type_info& component)
{
    Logger::Warning("[GetComponentAsync] The scene object is missing. Тип компонента: " + TypeName(component));
    throw MissingReference("GetComponentAsync: the scene object is missing");
}

bool CanCopy(bool hasOriginal)
{
    if (!hasOriginal)
        Log::Error("[ObjectExtensions.InstantiateAsync(original, token)] original object is null.");
    return hasOriginal;
}

bool CanCopy(bool hasOriginal, bool hasParent)
{
    // With both missing, only the original is reported.
    if (!hasOriginal)
        Log::Error("[ObjectExtensions.InstantiateAsync(original, parent, token)] original object is null.");
    else if (!hasParent)
        Log::Error("[ObjectExtensions.InstantiateAsync] (original, parent, token)] parent object is null.");
    return hasOriginal && hasParent;
}

Task<Ref<SceneObject>> CopyNextFrame(Ref<SceneObject> original, Placement placement, CancelToken token)
{
    if (!original)
        throw MissingReference("InstantiateAsync: there is nothing to copy");
    co_await NextFrame(token);
    // The copy would have gone with its parent, so it must not turn up at the root.
    if (placement.parent.IsDestroyed())
        throw Cancelled();

    // The token is read once the copy exists, so a cancelled call destroys its copy and gives
    // null.
    const Ref<SceneObject> copy = original->Copy(placement);
    if (!token.IsCancelled())
        co_return copy;
    if (copy)
        copy->Destroy();
    co_return nullptr;
}

} // namespace detail

Task<> TestAsyncVoid(Delegate<> action)
{
    // The lambda holds its own copy of the action, because it may run a frame after this call has
    // returned.
    return detail::WithinBudget([action] { action(); });
}

} // namespace ObjectExtensions
