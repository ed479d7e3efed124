#pragma once

#include "game/Engine.h"

namespace engine {
class Sprite;
class Touchable;
} // namespace engine

/// A button of the layout editor, which follows the finger while the editor lets it.
class ButtonItem : public Component {
public:
    void Describe(Fields& field) override;

    void ButDown();
    void ButUp();
    void SetSelected(bool isSelected);
    void StartDrag();
    void StopDrag();

private:
    void Follow();

    Ref<Touchable> dragitem;
    Ref<Sprite> sprite;
    bool isHeld = false;
    Vector2 grip; ///< From the finger to the button.
};
