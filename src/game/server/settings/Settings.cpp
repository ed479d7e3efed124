/*
 * Fills the settings page from the profile and the preferences, and answers taps on its tabs,
 * languages and server choice. `Create` does the wiring that is needed once and builds the volume
 * settings, which `Init` and the static volume getters rely on. `Init` sets up the quality buttons
 * and ends in `ProfileChanged`, which shows the profile's values. Since `ResetSettings` calls
 * `Init` again on the same page, nothing in it may pile up when repeated. The language index and
 * the calibration flag are static and outlast a page.
 */
#include "game/server/settings/Settings.h"
#include "game/customisation/model/BodykitController.h"

#include "engine/audio/SoundMixer.h"
#include "engine/content/Fields.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/ToggleButton.h"
#include "engine/widgets/ToggleGroup.h"
#include "engine/widgets/Touchable.h"
#include "game/battle_ui/settings/BattleSettings.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/HangarMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/HierarchyTools.h"
#include "game/media/audio/VolumeSettings.h"
#include "game/server/ProfileInfo.h"
#include "game/server/choice/ServerChooser.h"
#include "game/server/http/Manager.h"
#include "game/server/settings/DeviceClass.h"
#include "game/startup/GameData.h"
#include "game/ui/layout/UniAlignerBase.h"
#include "game/ui/layout/VerticalLayout.h"
#include "game/ui/localisation/LabelLocalizationAgent.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/MessageBox.h"
#include "game/ui/pages/ShowHideGUIPage.h"

REGISTER_COMPONENT(Settings);

namespace {

using Sounds = PlaySoundMessage::ButtonSounds;

// An index into the group's buttons, equal to the highest level that `DeviceClass` gives.
constexpr int TOP_QUALITY_BUTTON = 4;
constexpr int AVATAR_OPTION_WITHOUT_FLAGS = 3;
// `Undefined` is no language to choose, so the arrows start with the value after it.
constexpr int FIRST_LANGUAGE = static_cast<int>(LocalizationLanguage::Undefined) + 1;

int LastLanguage()
{
    // The count includes `Undefined`. With ten values numbered from 0 the last is 9; a gap in the
    // enum's numbers would break this.
    return static_cast<int>(EnumValues<LocalizationLanguage>().size()) - 1;
}

void ShowTab(SceneObject& page, bool isShown)
{
    // A tab that has a `ShowHideGUIPage` is shown and hidden through it; any other is simply
    // switched on or off.
    const Ref<ShowHideGUIPage> placed = page.Get<ShowHideGUIPage>();
    if (!placed)
        page.SetActive(isShown);
    else if (isShown)
        placed->MoveToDefaultPositionAndShow();
    else
        placed->Hide();
}

} // namespace

void SettingsPages::Describe(Fields& field)
{
    field.Required("SettingsPage", page);
    field.Required("SettingsPageBtn", button);
}

// Defined here, where `VolumeSettings` is a complete type: the header only declares it, and the
// `unique_ptr` member needs the full type to delete it.
Settings::Settings() = default;
Settings::~Settings() = default;

void Settings::Describe(Fields& field)
{
    HangarPage::Describe(field);
    field.Required("wrapper", wrapper);
    field.Required("settingsPages", settingsPages);
    // Widgets bound without `Required` are tested for null before use in this file, as the
    // aligners and `lblPlayerId` are. One that becomes optional needs such a test too.
    field("bottomButtonsAligner", bottomButtonsAligner);
    field("verticalLayout", verticalLayout);

    field.Required("nickName", nickName);
    field.Required("nickChangePrice", nickChangePrice);
    field.Required("nickChangeCurrencySprite", nickChangeCurrencySprite);
    field("lblPlayerId", lblPlayerId);
    field.Required("lblLanguage", lblLanguage);
    field.Required("btnAccountManagement", btnAccountManagement);
    field.Required("btnSocials", btnSocials);
    field("calibrateBtn", calibrateBtn);
    field.Required("musicVolumeScrollbar", musicVolumeScrollbar);
    field.Required("soundVolumeScrollbar", soundVolumeScrollbar);

    field.Required("graphicsOptionsBtnGroup", graphicsOptionsBtnGroup);
    field("controlOptionBtnGroup", controlOptionBtnGroup);
    field.Required("avatarAndFlagBtnGroup", avatarAndFlagBtnGroup);
    field.Required("invert", invert);
    field("sliderControl", sliderControl);
    field.Required("fireOnDoubleTap", fireOnDoubleTap);
    field.Required("hideMyFlag", hideMyFlag);
    field.Required("voiceDisabled", voiceDisabled);
    field.Required("camToTankDistanceCheckbox", camToTankDistanceCheckbox);
    field.Required("reverseControls", reverseControls);
    field("activatedTurretCenterButton", activatedTurretCenterButton);
    field.Required("mouseControlledCamera", mouseControlledCamera);
    field.Required("autoFire", autoFire);
    field.Required("stickyAim", stickyAim);
    field.Required("pushForDailyBonus", pushForDailyBonus);
    field.Required("pushForUpgrade", pushForUpgrade);
    field.Required("pushForFuel", pushForFuel);

    field.Method(BIND(NextLanguage));
    field.Method(BIND(PreviousLanguage));
    field.Method(BIND(PageSelectionClick));
    field.Method(BIND(Submit));
    field.Method(BIND(SubmitForAdvancedInput));
    field.Method(BIND(OnChooseServerClicked));
}

float Settings::MusicVolume()
{
    // The page's own value wins while the page exists. Otherwise the battle's settings answer, and
    // with neither of them the volume is 0.
    if (instance)
        return instance->volumeSettings->MusicVolume();
    return BattleSettings::Instance() ? BattleSettings::Instance()->MusicVolume() : 0;
}

float Settings::SoundVolume()
{
    if (instance)
        return instance->volumeSettings->SoundVolume();
    return BattleSettings::Instance() ? BattleSettings::Instance()->SoundVolume() : 0;
}

void Settings::Create()
{
    // Built before `instance` is set, because the volume getters use `volumeSettings` without a
    // test as soon as they find an instance.
    volumeSettings =
        std::make_unique<VolumeSettings>(&SoundMixer::Master(), soundVolumeScrollbar, musicVolumeScrollbar);
    volumeSettings->OnAwake();
    instance = this;
    messageBrokerGlobal->Receive<OnLanguageChangeMessage>().Subscribe(BIND(HideVoiceToggle));
    messageBrokerGlobal->Receive<SettingsSubmitedMessage>().Subscribe(BIND(OnSubmitted));

    // With a single server there is nothing to choose, so the button shows from two upwards.
    if (const auto chooseServer = MiscToolsCommon::FindInHierarhy(&Object(), "btnChooseServer"))
        chooseServer->SetActive(Http::Manager::GetAvailableServers().size() > 1);
    // Keys are rebound on desktops only: a phone has none to bind.
    if (const auto keyboard = MiscToolsCommon::FindInHierarhy(&Object(), "btnKeyboard"))
        keyboard->SetActive(!Device::IsHandheld());
    autoFire->Object().SetActive(Device::IsHandheld());
    // On a desktop the aim's sensitivity is the mouse's, which is what its player looks for.
    if (!Device::IsHandheld())
        LabelLocalizationAgent::Rekey(MiscToolsCommon::FindInHierarhy(&Object(), "btnAdvancedInput"), "Label",
                                      "lblAdvancedInputDesktop");
    stickyAim->Object().SetActive(false);
    nickName->changed += &OnNickChanged;

    const auto announce = [this](Touchable& button, HangarSettingsMessage::ButtonType type) {
        // The page opens nothing itself for these buttons; it announces which one was tapped. The
        // type is captured by value because the click comes after this call has returned.
        button.clicked += {this, [this, type] { messageBrokerHangar->Publish(HangarSettingsMessage{type}); }};
    };
    announce(*btnAccountManagement, HangarSettingsMessage::ButtonType::btnOpenAccountManagement);
    announce(*btnSocials, HangarSettingsMessage::ButtonType::btnSocials);
}

void Settings::DestroyPage()
{
    // Clears the reference only if it is still this page's, so that a page created in the meantime
    // stays reachable.
    if (instance.Get() == this)
        instance = nullptr;
}

void Settings::Init()
{
    const auto& qualityButtons = graphicsOptionsBtnGroup->Toggles();
    // Index 4 needs at least five buttons; a group of four skips the block.
    if (std::ssize(qualityButtons) > TOP_QUALITY_BUTTON) {
        if (controlOptionBtnGroup) {
            // The handler is taken off while the saved option is selected, then run once by hand.
            // Putting it back afterwards keeps a single subscription even when `Init` is repeated.
            controlOptionBtnGroup->changed -= BIND(SetCalibrateBtn);
            controlOptionBtnGroup->SetSelectedIndex(profileInfo->controlOption);
            SetCalibrateBtn();
            controlOptionBtnGroup->changed += BIND(SetCalibrateBtn);
        }
        // The top level's button is hidden, not just barred, on a device that does not fit it. The
        // layout is aligned afterwards, when it is known which buttons remain.
        qualityButtons[TOP_QUALITY_BUTTON]->Object().SetActive(DeviceClass::OfThisDevice().FitsTopLevel());
        if (verticalLayout)
            verticalLayout->Align();
    }
    InitQuality();

    // Without country flags the choice is fixed at option 3. This has to come before
    // `ProfileChanged`, whose `ShowToggles` selects the button from the profile.
    if (!GameData::countryFlagsIsOn) {
        hideMyFlag->Object().SetActive(false);
        avatarAndFlagBtnGroup->Object().SetActive(false);
        profileInfo->avatarOption = AVATAR_OPTION_WITHOUT_FLAGS;
    }
    ProfileChanged();
}

// Shows the profile's values again, replacing what was changed on the page without being
// submitted. `Create` must have run, since the volume settings are used without a test.
void Settings::ProfileChanged()
{
    SetLanguage();
    volumeSettings->SetDefault();
    volumeSettings->ChangeSoundVolume();
    volumeSettings->SetScrollbars();
    ShowToggles();

    // Copied to a static, so that it can be read without a page.
    initialAcceleration = profileInfo->initialAcceleration;
    // In these two games the control option is held at 0, whatever the profile brought.
    if (GameData::IsGame(Game::Lumbrook | Game::Halvering))
        profileInfo->controlOption = 0;

    UpdateChangeNickPrice();
    nickName->SetText(profileInfo->PlayerName());
    SetPlayerIdLbl();
    // The minimum level itself is enough: with a minimum of 5, level 5 shows the button and level
    // 4 hides it.
    btnAccountManagement->Object().SetActive(profileInfo->Level() >= GameData::accountManagementMinLevel);
}

void Settings::ShowToggles()
{
    // On until the player has stored a 0, since a missing value counts as 1.
    if (activatedTurretCenterButton && Preferences::GetInt("TurretButtonActive", 1) != 0)
        activatedTurretCenterButton->SetOn(true);
    if (Preferences::GetInt("SwapControls") != 0)
        reverseControls->SetOn(true);

    invert->SetOn(profileInfo->isInvert);
    fireOnDoubleTap->SetOn(profileInfo->isFireOnDoubleTap);
    hideMyFlag->SetOn(profileInfo->isHideMyFlag);
    if (sliderControl)
        sliderControl->SetOn(profileInfo->isSliderControl);
    pushForDailyBonus->SetOn(profileInfo->isPushForDailyBonus);
    pushForUpgrade->SetOn(profileInfo->isPushForUpgrade);
    pushForFuel->SetOn(profileInfo->isPushForFuel);
    voiceDisabled->SetOn(profileInfo->isVoiceDisabled);
    if (GameData::IsGame(Game::Lumbrook))
        camToTankDistanceCheckbox->SetOn(profileInfo->camToTankDistanceCheckbox);
    avatarAndFlagBtnGroup->SetSelectedIndex(profileInfo->avatarOption);

    const bool isHandheld = Device::IsHandheld();
    // The defaults depend on the device. With nothing stored, a desktop gets 1 for the mouse
    // camera and 0 for sticky aim and auto fire; a handheld gets the opposite.
    mouseControlledCamera->SetOn(Preferences::GetInt("MouseControl", !isHandheld) == 1);
    stickyAim->SetOn(Preferences::GetInt("StickyAim", isHandheld) == 1);
    autoFire->SetOn(Preferences::GetInt("AutoFire", isHandheld) == 1);

    // Hidden, yet set above all the same, so these toggles hold the stored values although the
    // player does not see them.
    mouseControlledCamera->Object().SetActive(false);
    reverseControls->Object().SetActive(false);
    HideVoiceToggle();
}

void Settings::HideVoiceToggle()
{
    // Also runs on a language change, so the toggle is hidden again then too.
    voiceDisabled->Object().SetActive(false);
}

void Settings::SetPlayerIdLbl()
{
    if (!lblPlayerId)
        return;
    // An id below 1 is left out. The space belongs to the id's part, so 42 gives "#42 " before the
    // region, and 0 leaves no gap at the start.
    const std::string id = profileInfo->profileId >= 1 ? fmt::format("#{} ", profileInfo->profileId) : "";
    lblPlayerId->SetText(
        Format("{0}{1} v{2}", id, EnumName(Http::Manager::Instance()->Region()), GameData::GetBundleVersion()));
}

void Settings::SetFirstSettingsTab()
{
    if (!instance)
        return;
    // Clicks the button instead of showing the tab directly, so that whatever is bound to the
    // button runs as it does for a tap.
    ItemAt(instance->settingsPages, 0).button->Click();
    instance->SetPlayerIdLbl();
}

void Settings::PageSelectionClick(const Ref<Touchable>& clicked)
{
    messageBrokerGlobal->Publish(PlaySoundMessage{Sounds::TabSelectSound});
    for (const auto& [page, button] : settingsPages) {
        // Each tab is visited, so the one shown before is hidden without having to be remembered.
        const bool isChosen = button == clicked;
        ShowTab(*page, isChosen);
        if (const auto toggle = button->Object().Get<ToggleButton>())
            toggle->SetOn(isChosen);
        // Opening the calibration tab sets the flag and opening another clears it. A click from a
        // button outside the list leaves it as it was.
        if (isChosen)
            isCalibrating = clicked == calibrateBtn;
    }
    AlignBottomButtons();
}

void Settings::SetCalibrateBtn()
{
    // The group is used without a test because `Init` calls and subscribes this method only when
    // the group exists.
    if (calibrateBtn)
        calibrateBtn->Object().SetActive(controlOptionBtnGroup->SelectedIndex() == TILT_CONTROL);
    AlignBottomButtons();
}

void Settings::AlignBottomButtons()
{
    if (bottomButtonsAligner)
        bottomButtonsAligner->Align();
}

void Settings::OnChooseServerClicked()
{
    messageBrokerGlobal->Publish(PlaySoundMessage{Sounds::Common});
    ServerChooser::ClearChoose();
    MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("msgServerChooseReseted"));
}

void Settings::SetLanguage()
{
    int index = profileInfo->languageIndex;
    // A bad index such as -1 is logged and shown as English. The profile's own value is not
    // corrected here.
    if (index < 0 || index > LastLanguage()) {
        Log::Error(Format("Wrong languageIndex <{0}> was received from server! Set Language To English!", index));
        index = static_cast<int>(LocalizationLanguage::English);
    }
    ShowLanguage(index);
}

void Settings::NextLanguage()
{
    messageBrokerGlobal->Publish(PlaySoundMessage{Sounds::SmallArrow});
    // Wraps around without stopping at `Undefined`: after the last language comes the first.
    ShowLanguage(languageIndex < LastLanguage() ? languageIndex + 1 : FIRST_LANGUAGE);
}

void Settings::PreviousLanguage()
{
    messageBrokerGlobal->Publish(PlaySoundMessage{Sounds::SmallArrow});
    // The same ring backwards: from the first language to the last.
    ShowLanguage(languageIndex > FIRST_LANGUAGE ? languageIndex - 1 : LastLanguage());
}

// Switches the localizer at once, before anything is submitted. `ResetSettings` undoes it, because
// `ProfileChanged` then shows the profile's language again.
void Settings::ShowLanguage(int index)
{
    languageIndex = index;
    const auto language = static_cast<LocalizationLanguage>(index);
    lblLanguage->SetText(std::string(OwnName(language)));
    Localizer::SetLanguage(language);
}

void Settings::RefreshBodykit(const Ref<SceneObject>& object)
{
    // A null object, or one without a `BodykitController`, is passed over, so callers need not
    // test for either.
    if (const Ref<BodykitController> bodykit = object ? object->Get<BodykitController>() : nullptr) {
        bodykit->RefreshDefaultMaterials();
        bodykit->RefreshCurrentMaterials();
    }
}
