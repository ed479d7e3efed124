#pragma once

#include "game/Engine.h"

#include <optional>
#include <vector>

namespace engine {
class LayoutRect;
class Sprite;
class Widget;
} // namespace engine

/// Stretches a layout down to the bottom of the screen.
class VerticalExpander : public Component {
public:
    void Describe(Fields& field) override;

    void VerticalAlign();

private:
    void OnLateUpdate() override;

    Ref<LayoutRect> mainLayout;
    Ref<Widget> bottomSpriteRenderer; ///< Room for it is left below the layout.
    std::vector<Ref<Sprite>> spritesToExpand;
    std::optional<int> lastCamHeight;
};
