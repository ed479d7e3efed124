#pragma once

#include "engine/base/Color.h"
#include "game/battle_ui/controls/AbstractClassForButtons.h"

struct EventInfo_B;
struct EventInfo_II;

namespace engine {
class Sprite;
class Touchable;
} // namespace engine

/// Switches the camera's zoom on and off.
class ZoomButton : public AbstractClassForButtons {
public:
    static Ref<ZoomButton> Instance() { return instance; }

    void Describe(Fields& field) override;
    Rect Coord() const override;
    bool NeedDeadzone() const override { return true; }
    Ref<Touchable> UIItem() const { return sprZoom; }

protected:
    /// For a button with more looks: after a press, a change of the zoom and the player's death.
    virtual void UpdateButton() {}

private:
    void OnWake() override;
    void OnClick();
    void OnDown();
    void OnZoomStateChanged(const EventInfo_B& zoomed);
    void OnTankKilled(const EventInfo_II& kill);

    static inline Ref<ZoomButton> instance;

    Ref<Touchable> sprZoom;
    Ref<Sprite> zoomSprite;
    Color nonZoomColor = Color::WHITE;
    Color inZoomColor{1, 1, 1, 0.5f};
};
