/*
 * Runs the settings panel that opens over a battle. OnWake fills the widgets from the preferences
 * and the profile, and the camera's distance follows once the player's tank has appeared. Changes
 * to sensitivity and distance are held in members while the panel is open, and closing it is what
 * stores everything. Other windows, notices and message boxes close the panel when they show, and
 * it announces its own visibility in turn.
 */
#include "game/battle_ui/settings/BattleSettings.h"

#include "engine/audio/SoundMixer.h"
#include "engine/content/Fields.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/ToggleButton.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/battle_ui/layout/BattleInterfaceSetting.h"
#include "game/battle_ui/settings/ControlPreferences.h"
#include "game/battle_ui/statistics/StatTable.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/media/audio/VolumeSettings.h"
#include "game/media/audio/interface/BattleSoundManager.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/LabelLocalizationAgent.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(BattleSettings);

namespace {

constexpr std::string_view CAMERA_DISTANCE_KEY = "CamToTankScrollValue";
constexpr float DEFAULT_CAMERA_DISTANCE = 0.4f;
// The camera never comes closer than a tenth of its default distance.
constexpr float LEAST_DISTANCE_SHARE = 0.1f;

} // namespace

// Defaulted here, where VolumeSettings is a complete type, as deleting one through a unique_ptr
// requires.
BattleSettings::BattleSettings() = default;
BattleSettings::~BattleSettings() = default;

void BattleSettings::Construct(Ref<IMessageBrokerGlobal> broker)
{
    messageBrokerGlobal = std::move(broker);
}

void BattleSettings::Describe(Fields& field)
{
    field.Required("wrapper", wrapper);
    field.Required("musicVolumeScrollbar", musicVolumeScrollbar);
    field.Required("soundVolumeScrollbar", soundVolumeScrollbar);
    field("camToTankDistanceScrollbar", camToTankDistanceScrollbar);
    field.Required("turretRotationSensitivityScrollbar", turretRotationSensitivityScrollbar);
    field.Required("voiceDisabled", voiceDisabled);
    field.Required("backwardInversion", backwardInversion);
    field.Required("camToTankDistanceCheckbox", camToTankDistanceCheckbox);
    field.Required("BattleInterfaceMenu", battleInterfaceMenu);
    field.Method(BIND(OpenBattleSettings));
    field.Method(BIND(OnBattleSettingsBtnPressed));
    field.Method(BIND(OnSubmitClick));
    field.Method(BIND(OnClickReceiver));
    field.Method(BIND(OnCheckBoxClick));
}

bool BattleSettings::OnScreen()
{
    return instance && instance->wrapper->IsActiveSelf();
}

// Like the other volume accessors, usable only after OnWake has created volumeSettings.
float BattleSettings::SoundVolume() const
{
    return volumeSettings->SoundVolume();
}

void BattleSettings::SetSoundVolume(float value)
{
    volumeSettings->SetSoundVolume(value);
}

float BattleSettings::MusicVolume() const
{
    return volumeSettings->MusicVolume();
}

void BattleSettings::SetMusicVolume(float value)
{
    volumeSettings->SetMusicVolume(value);
}

void BattleSettings::OnWake()
{
    wrapper->SetActive(false);
    // The aim follows the mouse on a desktop.
    if (!Device::IsHandheld() && turretRotationSensitivityScrollbar)
        LabelLocalizationAgent::Rekey(turretRotationSensitivityScrollbar->Object().Parent(), "Label",
                                      "lblMouseSensitivity");
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(OnMainTankAppeared), 4);
    Dispatcher::Subscribe(EventId::OnStatTableChangeVisibility, BIND(OnOtherWindowToggle));
    Dispatcher::Subscribe(EventId::OnNotifierChangeVisibility, BIND(OnOtherWindowToggle));
    Dispatcher::Subscribe(EventId::OnBattleChatCommandsChangeVisibility, BIND(OnOtherWindowToggle));
    messageBrokerGlobal->Receive<MessageBoxChangeVisibilityMessage>().Subscribe(BIND(OnMessageBoxToggle));

    // Must exist before the panel can be closed, since ApplyBattleSettings reads both volumes
    // through it.
    volumeSettings =
        std::make_unique<VolumeSettings>(&SoundMixer::Master(), soundVolumeScrollbar, musicVolumeScrollbar);
    instance = this;
    volumeSettings->OnAwake();
    ShowStoredValues();
    // Attached after the stored value is shown, so filling the scrollbar does not count as a
    // change by the player.
    turretRotationSensitivityScrollbar->changed += BIND(OnSensitivityChanged);
}

void BattleSettings::ShowStoredValues()
{
    turretRotationSensitivity = Preferences::GetFloat(ControlPreferences::TURRET_ROTATION_SENSITIVITY,
                                                      ControlPreferences::DEFAULT_TURRET_SENSITIVITY);
    turretRotationSensitivityScrollbar->SetValue(turretRotationSensitivity);
    // This is only the member's present value. The stored distance is read in OnMainTankAppeared,
    // when there is a tank to measure.
    if (camToTankDistanceScrollbar)
        camToTankDistanceScrollbar->SetValue(camToTankScrollValue);

    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    backwardInversion->SetOn(profile->isInvert);
    voiceDisabled->SetOn(profile->isVoiceDisabled);
    // In this one game a checkbox takes the place of the distance scrollbar.
    if (!GameData::IsGame(Game::Lumbrook))
        return;
    if (camToTankDistanceScrollbar)
        camToTankDistanceScrollbar->Object().SetActive(false);
    camToTankDistanceCheckbox->Object().SetActive(true);
    camToTankDistanceCheckbox->SetOn(profile->camToTankDistanceCheckbox);
}

void BattleSettings::OnMainTankAppeared()
{
    if (!camToTankDistanceScrollbar)
        return;
    const Ref<VehicleController> me = BattleController::MyVehicle();
    // Measured along the turret's own z axis, so the way the tank faces has no effect. A camera
    // point at z = -12 gives 12. Without a turret or camera point the former distance is kept.
    if (me->Turret() && me->CameraPoint())
        camToTankDefaultDistance = std::abs(me->Turret()->PointToLocal(me->CameraPoint()->Position()).z);

    camToTankDistanceScrollbar->SetValue(Preferences::GetFloat(CAMERA_DISTANCE_KEY, DEFAULT_CAMERA_DISTANCE));
    camToTankDistanceScrollbar->changed += BIND(ChangeCameraDistance);
    // Called directly, so the camera is placed without relying on the scrollbar to report a
    // change.
    ChangeCameraDistance();
    ApplyBattleSettings();
}

void BattleSettings::OnSensitivityChanged()
{
    turretRotationSensitivity = turretRotationSensitivityScrollbar->Value();
}

// Moves the camera while the player drags, whereas the value is stored only by
// ApplyBattleSettings. It is remembered even when there is no camera yet.
void BattleSettings::ChangeCameraDistance()
{
    camToTankScrollValue = camToTankDistanceScrollbar->Value();
    const Ref<BattleCamera> camera = BattleCamera::Instance();
    if (!camera)
        return;
    const float share = std::clamp(camToTankScrollValue * CAM_DISTANCE_MULTIPLER, LEAST_DISTANCE_SHARE, 1.f);
    const Vector3 place = camera->CamTransform()->LocalPosition();
    // Only the depth changes. With a default distance of 12, a share of 0.5 puts the camera at z =
    // -6, and a share clamped up to 0.1 at -1.2.
    camera->SetCamDefaultPosition(place.x, place.y, -share * camToTankDefaultDistance);
}

void BattleSettings::ApplyBattleSettings()
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    Preferences::SetFloat("MusicVolume", MusicVolume());
    Preferences::SetFloat("SoundVolume", SoundVolume());
    Preferences::SetFloat(ControlPreferences::TURRET_ROTATION_SENSITIVITY, turretRotationSensitivity);
    // The choice mirrors ShowStoredValues: where the scrollbar is hidden, its value must not
    // overwrite the stored distance.
    if (GameData::IsGame(Game::Lumbrook))
        profile->camToTankDistanceCheckbox = camToTankDistanceCheckbox->IsOn();
    else
        Preferences::SetFloat(CAMERA_DISTANCE_KEY, camToTankScrollValue);
    Preferences::Save();

    profile->isInvert = backwardInversion->IsOn();
    // A hidden voice box says nothing about the player's wish, so the profile keeps its flag.
    if (voiceDisabled->Object().IsActiveSelf())
        profile->isVoiceDisabled = voiceDisabled->IsOn();
    // Sent last, so listeners that read the preferences or the profile find the new values.
    Dispatcher::SendLocalEvent(EventId::BattleSettingsSubmited, nullptr);
}

// Opening clears an earlier wish to quit, and closing keeps it for the last event sent here.
void BattleSettings::SetActive(bool open)
{
    if (open)
        wantToQuit = false;
    if (!instance)
        return;

    BattleSoundManager::PlayClick();
    // Checked before the wrapper changes, because OnScreen reads the wrapper. Every way of closing
    // an open panel saves, and there is no path that discards the changes; closing one that is
    // already closed stores nothing.
    if (!open && OnScreen()) {
        instance->battleInterfaceMenu->Hide();
        instance->ApplyBattleSettings();
    }
    instance->wrapper->SetActive(open);
    Dispatcher::Send(EventId::OnBattleSettingsChangeVisibility, EventInfo_B(open));
    Dispatcher::Send(EventId::OnBattleSettingsChangeVisibilityAndQuit, EventInfo_B(wantToQuit));
}

// Only a window that appears closes the panel. Opening the panel makes the notifier hide and
// report false, which ends here.
void BattleSettings::OnOtherWindowToggle(const EventInfo_B& shown)
{
    if (shown.bool1 && OnScreen())
        SetActive(false);
}

void BattleSettings::OnMessageBoxToggle(const MessageBoxChangeVisibilityMessage& message)
{
    OnOtherWindowToggle(EventInfo_B(message.isActive));
}

void BattleSettings::OnBattleSettingsBtnPressed()
{
    // Only announces the press; the panel is not opened here.
    Dispatcher::Send(EventId::BattleBtnPressed);
}

void BattleSettings::OnSubmitClick()
{
    messageBrokerGlobal->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    // Closing does the saving, so nothing is stored separately.
    SetActive(false);
}

void BattleSettings::OnClickReceiver()
{
    // Set before the call, so that if the panel is closed in its course, the closing event already
    // carries true.
    wantToQuit = true;
    StatTable::Instance()->OnExitToHangarClick();
}

void BattleSettings::OnCheckBoxClick()
{
    // Only the sound is needed, as the boxes are read when the settings are applied.
    BattleSoundManager::PlayCheckBox();
}
