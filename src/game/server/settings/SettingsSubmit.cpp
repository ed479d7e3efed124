/*
 * Carries the choices made on the settings page into the profile, the local preferences and the
 * running game. Submit and SubmitForAdvancedInput both go through SaveParams, which calls
 * SaveToProfile, and then through ApplySettings, which sends the profile to the server and
 * publishes a message. OnSubmitted does the visible part and branches between hangar and battle.
 * SaveToProfile raises transferableSettingsChanged when the flag or avatar choice differs, and
 * OnSubmittedInBattle consumes it to send a short text about the local player.
 * ChangePlayerSettings reads text of that same form and applies it to the vehicle of a given
 * player.
 */
#include "engine/base/Text.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/realtime/Realtime.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/ToggleButton.h"
#include "engine/widgets/ToggleGroup.h"
#include "engine/widgets/Touchable.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/controls/JoystickController.h"
#include "game/battle_ui/controls/JoystickManager.h"
#include "game/battle_ui/markers/TankIndicator.h"
#include "game/battle_ui/markers/TankIndicators.h"
#include "game/battle_ui/statistics/StatTable.h"
#include "game/battle_ui/top_panel/TopPanelValues.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/PictureTools.h"
#include "game/customisation/model/BodykitController.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/MenuController.h"
#include "game/media/audio/VolumeSettings.h"
#include "game/server/ProfileInfo.h"
#include "game/server/settings/Settings.h"
#include "game/shop/units/VehicleShop.h"
#include "game/startup/GameData.h"
#include "game/ui/pages/GUIPager.h"
#include "game/units/core/VehicleController.h"

#include <utility>

namespace {

// Index into settingsPages of the page whose button is clicked once calibration ends.
constexpr int TAB_AFTER_CALIBRATION = 1;

// A page without this toggle leaves the stored value as it was. Otherwise on is stored as 1 and
// off as 0.
void Store(std::string_view key, const Ref<ToggleButton>& toggle)
{
    if (toggle)
        Preferences::SetInt(key, toggle->IsOn());
}

} // namespace

void Settings::Submit()
{
    // While calibrating, the same action just ends the calibration: no name is read and nothing is
    // sent.
    if (isCalibrating)
        return FinishCalibration();

    ShowLanguage(languageIndex);
    playerName = nickName->Text();
    SaveParams();
    // A changed name has to be accepted first, so ApplySettings runs as the callback of
    // SetNickName. An unchanged name needs no answer and goes straight on.
    if (playerName != profileInfo->PlayerName())
        SetNickName(playerName, BIND(ApplySettings));
    else
        ApplySettings(true);
    if (const Ref<HangarController> hangar = HangarController::Instance())
        hangar->OnCommonBtnClick();
}

// Leaves the language display and the nickname field alone, so there is no name to be accepted and
// the profile is sent at once.
void Settings::SubmitForAdvancedInput()
{
    SaveParams();
    ApplySettings(true);
}

void Settings::FinishCalibration()
{
    // The tilt goes into both the page's field and the profile. SaveToProfile later copies the
    // field over the profile, so setting the profile alone would lose the new value at the next
    // save.
    profileInfo->initialAcceleration = initialAcceleration = Device::Tilt();
    isCalibrating = false;
    ItemAt(settingsPages, TAB_AFTER_CALIBRATION).button->Click();
}

void Settings::SaveParams()
{
    SaveToProfile();

    volumeSettings->SaveParams();
    Preferences::SetFloat("MusicVolume", volumeSettings->MusicVolume());
    Preferences::SetFloat("SoundVolume", volumeSettings->SoundVolume());
    SaveQuality();
    Store("TurretButtonActive", activatedTurretCenterButton);
    Store("SwapControls", reverseControls);
    Store("MouseControl", mouseControlledCamera);
    Store("StickyAim", stickyAim);
    Store("AutoFire", autoFire);
    // Comes after the last key is set, so that one call covers them all.
    Preferences::Save();
    if (MenuController::Instance())
        MenuController::ShowUserInfo();
}

// The toggles read without a check must exist by now. The slider toggle and the control group may
// be null, and then the profile keeps its earlier value. The camera distance toggle is touched for
// one game alone.
void Settings::SaveToProfile()
{
    ProfileInfo& profile = *profileInfo;
    profile.isInvert = invert->IsOn();
    profile.isFireOnDoubleTap = fireOnDoubleTap->IsOn();
    profile.isPushForDailyBonus = pushForDailyBonus->IsOn();
    profile.isPushForUpgrade = pushForUpgrade->IsOn();
    profile.isPushForFuel = pushForFuel->IsOn();
    profile.isVoiceDisabled = voiceDisabled->IsOn();
    profile.languageIndex = languageIndex;
    profile.initialAcceleration = initialAcceleration;
    if (GameData::IsGame(Game::Lumbrook))
        profile.camToTankDistanceCheckbox = camToTankDistanceCheckbox->IsOn();
    if (sliderControl)
        profile.isSliderControl = sliderControl->IsOn();
    if (controlOptionBtnGroup)
        profile.controlOption = controlOptionBtnGroup->SelectedIndex();

    // The comparison must come before the assignment, as it is what detects the change. If the
    // profile holds false and the toggle is on, true is stored and transferableSettingsChanged is
    // raised; a second save with the same toggle finds both equal and skips the block. The mark is
    // not lowered here, so a change made in one save survives later saves without changes.
    if (profile.isHideMyFlag != hideMyFlag->IsOn()) {
        profile.isHideMyFlag = hideMyFlag->IsOn();
        transferableSettingsChanged = true;
    }
    if (profile.avatarOption != avatarAndFlagBtnGroup->SelectedIndex()) {
        profile.avatarOption = avatarAndFlagBtnGroup->SelectedIndex();
        if (BattleController::Instance())
            messageBrokerGlobal->Publish(AvatarSettingsChangedMessage{});
        transferableSettingsChanged = true;
    }
}

// Receives the outcome of the name change, or true when there was none. A refusal stops the upload
// and the message, while the values that SaveParams has already written stay in place.
void Settings::ApplySettings(bool isAccepted)
{
    if (!isAccepted)
        return;
    profileInfo->SaveToServer();
    messageBrokerGlobal->Publish(SettingsSubmitedMessage{});
}

void Settings::OnSubmitted()
{
    if (GameData::IsHangarScene()) {
        GUIPager::ToMainMenu();
        if (Shop::VehicleInView && Shop::VehicleInView->BodykitController())
            Shop::VehicleInView->BodykitController()->SetShadowPlane();
        // HangarController is used without a check here, which relies on the hangar scene tested
        // above.
        if (VehicleShop::Instance())
            HangarController::Instance()->ShowCurrentVehicleAgain();
    } else {
        OnSubmittedInBattle();
    }
    if (const Ref<JoystickManager> controls = JoystickManager::Instance()) {
        // A joystick shows when it is switched on itself and the player does not steer by tilting.
        // Tilt control therefore hides them all, whatever their own state.
        for (const Ref<JoystickController>& joystick : controls->Items())
            joystick->SetVisible(joystick->IsOn() && profileInfo->controlOption != TILT_CONTROL);
    }
    // With tilt control, turning the device is steering input, so the screen must not rotate along
    // with it.
    MiscToolsCommon::SetScreenAutoOrientation(profileInfo->controlOption != TILT_CONTROL);
}

void Settings::OnSubmittedInBattle()
{
    wrapper->SetActive(false);
    // Brings the statistics table back if it was on screen, except in its after-death state.
    if (StatTable::OnScreen() && StatTable::State() != StatTable::TableState::AfterDeath)
        StatTable::Instance()->Object().SetActive(true);
    for (const auto& [id, unit] : BattleController::allVehicles) {
        // Yields null for an empty entry, and for every entry while the player has no vehicle, so
        // the loop then changes nothing.
        if (const auto bodykit =
                unit && BattleController::MyVehicle() ? unit->Object().Get<BodykitController>() : nullptr)
            bodykit->SetShadowPlane();
    }
    TopPanelValues::SetNickName(profileInfo->PlayerName());
    messageBrokerGlobal->Publish(FlagSettingsChangedMessage{});
    TopPanelValues::SetEarnedGold(profileInfo->Gold());
    TopPanelValues::SetEarnedSilver(profileInfo->Silver());
    // Reads and lowers the mark in one step, so a change is sent once: the first submit after it
    // sets the property, and the next one without a change sends nothing.
    if (std::exchange(transferableSettingsChanged, false))
        Realtime::LocalPlayer()->Set({{"st", SerializedTransferableSettings()}});
}

// Gives the name, a comma, a space and True or False, for example "Tank7, True".
// TransferableSettings::Parse depends on this order and on these exact words, so the two must
// change together.
std::string Settings::SerializedTransferableSettings()
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    return fmt::format("{}, {}", profile->PlayerName(), profile->isHideMyFlag ? "True" : "False");
}

// "Tank7, True" splits into "Tank7" and " True"; the trim removes the space left after the comma,
// without which the comparison would fail. Any second part other than True means that the flag is
// shown. Fewer than two parts give no result.
std::optional<TransferableSettings> TransferableSettings::Parse(std::string_view text)
{
    const std::vector<std::string> parts = Text::Split(text, ',');
    if (parts.size() < 2)
        return std::nullopt;
    return TransferableSettings{parts[0], Text::Trim(parts[1]) == "True"};
}

void Settings::ChangePlayerSettings(std::string_view text, int playerId)
{
    const std::optional<TransferableSettings> chosen = TransferableSettings::Parse(text);
    const Ref<VehicleController> unit = BattleController::FindVehicle(playerId);
    // Text that cannot be parsed, or a player whose vehicle is not found, changes nothing at all.
    if (!chosen || !unit)
        return;
    unit->data->playerName = chosen->name;
    unit->data->hideMyFlag = chosen->hidesFlag;
    if (const std::shared_ptr<PlayerStat>& record = unit->Statistics()) {
        record->playerName = chosen->name;
        // Hiding empties just the code in the statistics. The country in the vehicle's data stays,
        // so it can be copied back when the player shows the flag again.
        record->countryCode = chosen->hidesFlag ? "" : unit->data->country;
    }
    if (const Ref<TankIndicator> marker = TankIndicators::GetIndicator(playerId)) {
        // Comes after the name has been written to the vehicle's data and statistics, so the
        // marker is refreshed with those already up to date.
        marker->ShowPlayerName();
        if (instance)
            instance->messageBrokerGlobal->Publish(FlagSettingsChangedMessage{});
    }
}
