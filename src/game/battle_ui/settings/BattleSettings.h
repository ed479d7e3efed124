/*
 * Declares a window that keeps its results in static members, so that other code can read the
 * turret sensitivity and the camera scroll value without holding the window. Opening and closing
 * go through one static entry, SetActive, and the button that opens the window asks OnScreen first
 * and so works as a toggle. The sliders and toggles are the window's own, while the volumes are
 * handled by a separate object that it owns.
 */
#pragma once

#include "game/Engine.h"

#include <memory>

class BattleInterfaceSetting;
class IMessageBrokerGlobal;
class VolumeSettings;
struct EventInfo_B;
struct MessageBoxChangeVisibilityMessage;

namespace engine {
class Slider;
class ToggleButton;
} // namespace engine

/// The settings window of a battle. Closing it, in whatever way, stores and applies what it shows.
class BattleSettings : public Component {
public:
    static constexpr float CAM_DISTANCE_MULTIPLER = 0.45f;

    BattleSettings();
    // Defined outside the header, because destroying the unique_ptr needs the full type of
    // VolumeSettings, which is only forward declared here.
    ~BattleSettings() override;

    static Ref<BattleSettings> Instance() { return instance; }
    static bool OnScreen();
    static void SetActive(bool open);
    /// From 0 to 1.
    static float TurretRotationSensitivity() { return turretRotationSensitivity; }
    static float CamToTankScrollValue() { return camToTankScrollValue; }

    void Construct(Ref<IMessageBrokerGlobal> broker);
    void Describe(Fields& field) override;

    float SoundVolume() const;
    void SetSoundVolume(float value);
    float MusicVolume() const;
    void SetMusicVolume(float value);

    // For buttons.
    void OpenBattleSettings() { SetActive(!OnScreen()); }
    void OnBattleSettingsBtnPressed();
    void OnSubmitClick();
    /// The exit button.
    void OnClickReceiver();
    void OnCheckBoxClick();

private:
    void OnWake() override;

    void ShowStoredValues();
    void OnMainTankAppeared();
    void OnOtherWindowToggle(const EventInfo_B& shown);
    void OnMessageBoxToggle(const MessageBoxChangeVisibilityMessage& message);
    void OnSensitivityChanged();
    void ChangeCameraDistance();
    void ApplyBattleSettings();

    // These statics belong to the class and not to one window, so the values last when the object
    // goes. The sensitivity and the scroll value read as 0 until something sets them.
    static inline Ref<BattleSettings> instance;
    static inline float turretRotationSensitivity = 0;
    static inline float camToTankScrollValue = 0;
    static inline float camToTankDefaultDistance = 0;
    static inline bool wantToQuit = false;

    Ref<IMessageBrokerGlobal> messageBrokerGlobal;
    std::unique_ptr<VolumeSettings> volumeSettings;

    Ref<SceneObject> wrapper;
    Ref<Slider> musicVolumeScrollbar;
    Ref<Slider> soundVolumeScrollbar;
    Ref<Slider> camToTankDistanceScrollbar; ///< Hidden in this product, but without it a spawn applies nothing.
    Ref<Slider> turretRotationSensitivityScrollbar;
    Ref<ToggleButton> voiceDisabled;
    Ref<ToggleButton> backwardInversion;
    Ref<ToggleButton> camToTankDistanceCheckbox;
    Ref<BattleInterfaceSetting> battleInterfaceMenu;
};
