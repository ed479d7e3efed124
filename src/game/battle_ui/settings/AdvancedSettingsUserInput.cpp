/*
 * Moves the control settings between the stored preferences and the widgets of a tabbed hangar
 * page. ProfileChanged fills the widgets, submitting writes them back, and resetting overwrites
 * the preferences and fills the widgets again. A table ties each slider to its preference, and all
 * of these steps go through it.
 */
#include "game/battle_ui/settings/AdvancedSettingsUserInput.h"

#include "engine/content/Fields.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/ToggleButton.h"
#include "engine/widgets/ToggleGroup.h"
#include "engine/widgets/Touchable.h"
#include "game/battle_ui/settings/ControlPreferences.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarPage.h"
#include "game/ui/localisation/LabelLocalizationAgent.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/pages/ShowHideGUIPage.h"

using namespace ControlPreferences;

REGISTER_COMPONENT(AdvancedSettingsUserInput);

namespace {

using Sound = PlaySoundMessage::ButtonSounds;

struct SliderSetting {
    const char* field;
    const char* key;
    float fallback;
};

// Matched with the sliders array by index, so both need the same length, and a new row needs a
// larger array in the header.
constexpr SliderSetting SLIDERS[] = {
    {"TurretSensibility", TURRET_ROTATION_SENSITIVITY, DEFAULT_TURRET_SENSITIVITY},
    {"MoveXSensibility", SENSITIVITY_X, PAGE_SENSITIVITY},
    {"MoveYSensibility", SENSITIVITY_Y, PAGE_SENSITIVITY},
    {"MoveXDeadZone", DEAD_ZONE_X, PAGE_DEAD_ZONE_X},
    {"MoveYDeadZone", DEAD_ZONE_Y, PAGE_DEAD_ZONE_Y},
};

// A page with a ShowHideGUIPage is shown and hidden through that component; any other is simply
// switched on or off.
void ShowTab(SceneObject& page, bool shown)
{
    if (const Ref<ShowHideGUIPage> parked = page.Get<ShowHideGUIPage>())
        shown ? parked->MoveToDefaultPositionAndShow() : parked->Hide();
    else
        page.SetActive(shown);
}

} // namespace

void AdvancedSettingsUserInput::SettingsPages::Describe(Fields& field)
{
    field.Required("SettingsPage", page);
    field.Required("SettingsPageBtn", button);
}

void AdvancedSettingsUserInput::Describe(Fields& field)
{
    HangarPage::Describe(field);
    for (int i = 0; i < CountOf(sliders); ++i)
        field(SLIDERS[i].field, sliders[i]);
    field("typeTurret", typeTurret);
    field.Required("settingsPages", settingsPages);
    field.Method(BIND(OpenPage));
    field.Method(BIND(PageSelectionClick));
    field.Method(BIND(SubmitForAdvancedInput));
    field.Method(BIND(ResetToDefault));
}

void AdvancedSettingsUserInput::Create()
{
    instance = this;
    wrapper = Object().Find("Wrapper");
    // The aim follows the mouse on a desktop.
    if (!Device::IsHandheld()) {
        LabelLocalizationAgent::Rekey(wrapper, "Header/Title", "lblAdvancedInputDesktop");
        LabelLocalizationAgent::Rekey(wrapper, "Sensitivity/Aim/Label", "lblMouseSensitivity");
    }
    messageBrokerGlobal->Receive<MessageBoxChangeVisibilityMessage>().Subscribe(BIND(OnMessageBoxToggle));
}

// Called for a message box that opens as well as for one that closes. Slider changes not yet
// submitted are not stored.
void AdvancedSettingsUserInput::OnMessageBoxToggle()
{
    // Without this check a message box would throw the player back to the main menu from any other
    // page.
    if (!wrapper->IsActiveInScene())
        return;
    wrapper->SetActive(false);
    GUIPager::SetActivePage(GUIPager::MAIN_MENU);
}

void AdvancedSettingsUserInput::OpenPage()
{
    Play(Sound::Common);
    GUIPager::SetActivePage("AdvancedInputSettings");
    // The first entry is the tab pressed on opening, so the order of the pages in the scene
    // matters.
    ItemAt(settingsPages, 0).button->Click();
}

void AdvancedSettingsUserInput::PageSelectionClick(const Ref<Touchable>& tabButton)
{
    Play(Sound::TabSelectSound);
    for (const auto& [page, button] : settingsPages) {
        // Every page is visited, so the former tab closes as the new one opens. A button that is
        // in no entry hides them all.
        ShowTab(*page, button == tabButton);
        if (const Ref<ToggleButton> toggle = button->Object().Get<ToggleButton>())
            toggle->SetOn(button == tabButton);
    }
}

void AdvancedSettingsUserInput::ProfileChanged()
{
    for (int i = 0; i < CountOf(sliders); ++i) {
        if (sliders[i])
            sliders[i]->SetValue(Preferences::GetFloat(SLIDERS[i].key, SLIDERS[i].fallback));
    }
    if (typeTurret)
        typeTurret->SetSelectedIndex(Preferences::GetInt(CONTROL_TYPE));
}

// A widget left out of the scene leaves its stored value untouched.
void AdvancedSettingsUserInput::SubmitForAdvancedInput()
{
    Play(Sound::Common);
    for (int i = 0; i < CountOf(sliders); ++i) {
        if (sliders[i])
            Preferences::SetFloat(SLIDERS[i].key, sliders[i]->Value());
    }
    if (typeTurret)
        Preferences::SetInt(CONTROL_TYPE, typeTurret->SelectedIndex());
    GUIPager::Back();
}

// Takes effect in the preferences at once, without a submit, and also covers settings whose slider
// is left out. ProfileChanged then brings the widgets in line.
void AdvancedSettingsUserInput::ResetToDefault()
{
    Play(Sound::Common);
    for (const SliderSetting& setting : SLIDERS)
        Preferences::SetFloat(setting.key, setting.fallback);
    Preferences::SetInt(CONTROL_TYPE, 0);
    ProfileChanged();
}

void AdvancedSettingsUserInput::Play(Sound sound) const
{
    messageBrokerGlobal->Publish(PlaySoundMessage{sound});
}
