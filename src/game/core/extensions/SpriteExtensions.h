#pragma once

#include "engine/widgets/Widget.h"

namespace SpriteExtensions {

/// For sprites and labels.
inline void SetAlpha(const engine::Ref<engine::Widget>& widget, float value)
{
    widget->SetAlpha(value);
}

} // namespace SpriteExtensions
