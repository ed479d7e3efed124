#pragma once

#include "game/Engine.h"

#include <string>

class StaticGunSightNRV;

namespace engine {
class Camera;
class Sprite;
} // namespace engine

/// The root of the battle's interface.
class BattleGUI : public Component {
public:
    /// An empty text hides the status line.
    static void SetStatusText(const std::string& text);

    /// The statistics table or the settings.
    static bool IsWindowOnScreen();
    static void HideGunSight();
    static bool IsTargetPlatformForShowingJoysticks();

    static Ref<BattleGUI> Instance() { return instance; }
    Ref<Camera> GuiCamera() const;
    const Ref<Sprite>& StaticGunsight() const { return staticGunsight; }

    Ref<StaticGunSightNRV> gunsightNRV;

private:
    static inline Ref<BattleGUI> instance;

    Ref<Sprite> staticGunsight;
};
