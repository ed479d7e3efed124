#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"
#include "game/units/weapons/ShellType.h"

#include <optional>
#include <string>
#include <vector>

class BattleQuestUI;
class CorvaneSplashScreen;
class FireButtonBase;
class IProgressBar;
class JoystickManager;
class StaticGunSightNRV;
struct EventInfo_B;
struct EventInfo_I;

namespace engine {
class Camera;
class InterfaceCamera;
class Label;
class Sprite;
class Touchable;
} // namespace engine

/// The root of the battle's interface. It hides the HUD under windows, and shows the status line and the banners.
class BattleGUI : public Component {
public:
    using FireButtonMap = OrderedMap<ShellType, Ref<FireButtonBase>>;

    void Construct(Ref<CorvaneSplashScreen> splashScreen) { splash = splashScreen; }
    void Describe(Fields& field) override;

    /// None between battles.
    static Ref<BattleGUI> Instance() { return instance; }

    /// An empty text hides the status line.
    static void SetStatusText(const std::string& text);

    /// The statistics table or the settings.
    static bool IsWindowOnScreen();
    static bool IsTargetPlatformForShowingJoysticks();

    /// These two move the sight that follows a point of the world. It glides over short ways unless `alwaysVisible`.
    static void HideGunSight();
    static void ShowGunSightForWorld(Vector3 position, float distance, bool alwaysVisible);

    static const FireButtonMap& FireButtons();
    static Ref<BattleQuestUI> BattleQuestUi() { return instance->battleQuestUi; }

    Ref<Camera> GuiCamera() const;
    const Ref<InterfaceCamera>& GuiCamera2D() const { return guiCamera; }
    const Ref<Sprite>& StaticGunsight() const { return staticGunsight; }
    const Ref<IProgressBar>& TargetLockedBar() const { return targetLockedBar; }

    Ref<StaticGunSightNRV> gunsightNRV;

private:
    using Objects = std::vector<Ref<SceneObject>>;

    void OnWake() override;
    void OnStart() override;
    void FindChildren();
    void SubscribeToEvents();
    Objects TouchControls() const;

    void OnMainTankAppeared();
    void OnExitToHangar();
    void OnBattleEnd() { HideGunSight(); }
    void OnTeamWin(const EventInfo_I& winner);
    void OnMassRespawn();
    void HideBanners();
    void OnSettingsVisibility(const EventInfo_B& shown);
    void OnSettingsQuit(const EventInfo_B& quits);
    void OnStatTableVisibility(const EventInfo_B& shown);
    Routine ShowHudSoon(bool shown);

    static inline Ref<BattleGUI> instance;

    Objects objectsToHideWhenStatTableAppears;
    Objects objectsToHideOnExitToHangar;
    Objects objectsToActivateOnAwake;
    Objects objectsToDeactivateOnAwake;
    std::vector<Ref<FireButtonBase>> fireButtons;
    Ref<BattleQuestUI> battleQuestUi;
    Ref<SceneObject> winTeamWrapper;
    Ref<SceneObject> looseTeamWrapper;
    Ref<JoystickManager> joystickManager;
    Ref<Touchable> zoomButton;
    Ref<Sprite> staticGunsight;
    Ref<Label> lblStatusBar;
    Ref<IProgressBar> targetLockedBar;

    Ref<CorvaneSplashScreen> splash;
    Ref<InterfaceCamera> guiCamera;
    Ref<SceneObject> gunSight2D;
    Objects allJoysticksGroup;
    std::optional<FireButtonMap> fireButtonsDict;
    bool ignoreBattleSettingsDisappearance = false; ///< The table is up, so closing the settings must not show the HUD.
};
