#pragma once

#include "engine/base/Color.h"
#include "game/battle_ui/controls/buttons/FireButtonBase.h"

struct EventInfo_I;

namespace engine {
class Sprite;
} // namespace engine

/// A fire button that glows while it is held, and dims its icon during a reload.
class FireButtonTSL : public FireButtonBase {
public:
    void Describe(Fields& field) override;
    Rect Coord() const override;
    bool FireButton_Down() override;
    void FireButton_Up() override;

private:
    void OnReloaded(const EventInfo_I& shell) override;
    void ShowState();

    Ref<Sprite> sprIcon;
    Ref<Sprite> sprGlow;
    Color sprIconNormalColor = Color::WHITE;
    Color sprIconReloadingColor = Color::WHITE;
};
