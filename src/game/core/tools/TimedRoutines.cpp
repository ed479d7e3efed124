/*
 * Animates or delays things with coroutines that wait between steps. The fading and blinking loops
 * test their target after each wait, so they end once it is gone. Parameters are taken by value
 * and live in the coroutine, which lets them outlast the caller's variables.
 */
#include "game/core/tools/TimedRoutines.h"

#include "engine/widgets/Widget.h"
#include "game/ui/elements/InterfaceElementBase.h"

namespace MiscToolsCommon {
namespace {

template <class Pointer>
Routine BlinkColor(Pointer target, float interval)
{
    // Read once, so the target must exist at the start. Color changes made from outside are
    // overwritten at the next blink, and the shown phase has alpha 1 whatever it was before.
    const Color color = target->GetColor();
    for (bool shown = false; target; shown = !shown) {
        target->SetColor(color.WithAlpha(shown ? 1 : 0));
        co_await Seconds(interval);
    }
}

} // namespace

Routine FadingRoutine(Ref<Widget> widget, float interval, float minValue)
{
    const float initialTime = Time::Now();
    // Only the alpha varies; the rest of the color stays as it was at the start.
    const Color color = widget->GetColor();
    while (widget) {
        widget->SetColor(color.WithAlpha(GetFadingAlpha(interval, minValue, initialTime)));
        co_await NextFrame();
    }
}

float GetFadingAlpha(float interval, float minValue, float initialTime)
{
    const float phase = Time::Now() / interval - initialTime;
    const float amplitude = (1 - minValue) * 0.5f;
    // The cosine swings around the middle of the range: a minimum of 0.2 gives amplitude 0.4
    // around 0.6, so from 0.2 to 1.
    return 1 - amplitude + amplitude * std::cos(phase * PI / (PI / 2) + 1);
}

Routine BlinkingRoutine(Ref<Widget> widget, float interval)
{
    return BlinkColor(widget, interval);
}

Routine BlinkingRoutine(Ref<InterfaceElementBase> element, float interval)
{
    return BlinkColor(element, interval);
}

Routine BlinkingRoutine(Ref<SceneObject> object, float interval)
{
    for (bool shown = false; object; shown = !shown) {
        // Switches the whole object, where the other overloads change only the alpha.
        object->SetActive(shown);
        co_await Seconds(interval);
    }
}

Routine DelayedExecuteRoutine(Delegate<> action, float time)
{
    co_await Seconds(time);
    action();
}

Routine DelayedExecuteRoutine(Delegate<int> action, int value, float time)
{
    co_await Seconds(time);
    action(value);
}

} // namespace MiscToolsCommon
