#pragma once

#include "game/battle_ui/controls/AbstractClassForButtons.h"

/// The button that switches between a window and the full screen. This product hides it.
class Fullscreen : public AbstractClassForButtons {
public:
    void Describe(Fields& field) override;
    Rect Coord() const override;
    bool NeedDeadzone() const override { return true; }

    void ChangeState();
    void GoWindow();
    void GoFullscreen();

private:
    void OnWake() override { Object().SetActive(false); }
};
