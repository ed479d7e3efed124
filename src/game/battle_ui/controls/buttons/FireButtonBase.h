#pragma once

#include "game/Engine.h"
#include "game/battle_ui/controls/AbstractClassForButtons.h"
#include "game/units/weapons/ShellType.h"

struct EventInfo_I;

namespace engine {
class Sprite;
class Touchable;
} // namespace engine

/// An on-screen button that fires one type of shell for as long as it is held.
class FireButtonBase : public AbstractClassForButtons {
public:
    void Describe(Fields& field) override;
    Rect Coord() const override { return {}; }
    bool NeedDeadzone() const override;

    ShellType GetShellType() const { return shellType; }
    bool IsReloading() const { return isReloading; }
    virtual void SimulateReloading() { isReloading = true; }
    void SimulateClick() { FireButton_Down(); }
    /// Tells whether the press was taken.
    virtual bool FireButton_Down();
    virtual void FireButton_Up() { isPressed = false; }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnReloaded(const EventInfo_I& shell);

    bool isPressed = false;

private:
    void InputSourceUpdateHandler();

    Ref<Touchable> fireButton;
    Ref<Sprite> sprFireButton;
    ShellType shellType = ShellType::Usual;
    bool isReloading = false;
};
