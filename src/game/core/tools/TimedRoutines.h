#pragma once

#include "game/Engine.h"

namespace engine {
class Widget;
}

class InterfaceElementBase;

/// Start these on a host, which then stops them: `RunOn(*this, [&] { return BlinkingRoutine(arrow, 0.5f); })`.
/// The endless ones also end when what they animate is destroyed.
namespace MiscToolsCommon {

/// Swings the alpha of a sprite or label between `minValue` and 1, once in pi times `interval` seconds.
Routine FadingRoutine(Ref<Widget> widget, float interval, float minValue);
float GetFadingAlpha(float interval, float minValue, float initialTime);

/// Hides at once, and then shows and hides in turn.
Routine BlinkingRoutine(Ref<Widget> widget, float interval);
Routine BlinkingRoutine(Ref<InterfaceElementBase> element, float interval);
Routine BlinkingRoutine(Ref<SceneObject> object, float interval);

Routine DelayedExecuteRoutine(Delegate<> action, float time = 0);
Routine DelayedExecuteRoutine(Delegate<int> action, int value, float time = 0);

} // namespace MiscToolsCommon
