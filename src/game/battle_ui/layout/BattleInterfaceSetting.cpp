/*
 * Lets the player drag and resize copies of the battle's buttons, and stores the result as a
 * ButtonSettingsJSON. Enable puts the stored layout on the copies; presses and releases reported
 * by a ButtonItem then take curState from Idle to Move and on to Scaling, with one selected button
 * at a time. Resizing acts on that button, and a drop is checked by the area controller.
 * HideWithSave writes the layout and raises OnChangeSettings, on which the battle's buttons are
 * placed again.
 */
#include "game/battle_ui/layout/BattleInterfaceSetting.h"

#include "engine/content/Fields.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/input/RawInput.h"
#include "engine/widgets/HitBox.h"
#include "engine/widgets/Touchable.h"
#include "game/battle_ui/layout/ButtonItem.h"
#include "game/battle_ui/layout/ButtonSettingsJSON.h"
#include "game/battle_ui/layout/InterfaceAreaController.h"
#include "game/core/tools/MiscTools.h"
#include "game/hangar/HangarPages.h"
#include "game/startup/GameData.h"
#include "game/ui/pages/GUIPager.h"

REGISTER_COMPONENT(BattleInterfaceSetting);

void BattleInterfaceSetting::Describe(Fields& field)
{
    constexpr std::array<const char*, LAYOUT_BUTTON_COUNT> NAMES = {"fireBtn",   "zoomBtn",   "reloadBtn", "joystick",
                                                                    "bonusBtn1", "bonusBtn2", "bonusBtn3", "punch"};
    for (int button = 0; button < LAYOUT_BUTTON_COUNT; ++button)
        field.Required(NAMES[button], buttons[button]);
    field.Required("btnUpScale", btnUpScale);
    field.Required("btnDownScale", btnDownScale);
    field("scaleStep", scaleStep);
    field.Required("wrapper", wrapper);
    field.Required("iac", iac);
    field("but1", but1);
    field("but2", but2);
    field("interfaceElements", interfaceElements);
    field.Method(BIND(Show));
    field.Method(BIND(Hide));
    field.Method(BIND(HideWithSave));
}

// Leaves out the last index, which works only while Punch is the last of LayoutButton: 8 buttons
// with it, 7 without.
int BattleInterfaceSetting::ButtonCount()
{
    return GameData::IsGame(Game::Lumbrook) ? LAYOUT_BUTTON_COUNT : LAYOUT_BUTTON_COUNT - 1;
}

void BattleInterfaceSetting::OnWake()
{
    MiscTools::SetObjectsActivity(true, ButtonOf(LayoutButton::Zoom), ButtonOf(LayoutButton::Joystick),
                                  ButtonOf(LayoutButton::Reload));
    MiscTools::SetObjectsActivity(false, but1, but2);
    // An instance that is already set is kept.
    if (!instance)
        instance = this;
    Enable();
}

void BattleInterfaceSetting::OnStart()
{
    // Without a pager the editor stays hidden until Show. OnWake has applied the layout already,
    // so the copies can be read meanwhile.
    if (!GUIPager::HasInstance())
        wrapper->SetActive(false);
}

void BattleInterfaceSetting::OnEnable()
{
    btnUpScale->clicked += BIND(OnBtnUpScaleClick);
    btnDownScale->clicked += BIND(OnBtnDownScaleClick);
}

void BattleInterfaceSetting::OnDisable()
{
    btnUpScale->clicked -= BIND(OnBtnUpScaleClick);
    btnDownScale->clicked -= BIND(OnBtnDownScaleClick);
}

void BattleInterfaceSetting::Enable()
{
    // Also fills btnSettings with what the copies show now, which is the fallback below when no
    // readable layout is stored.
    Store(true);
    // The settings page and the soldier take a phone that has never saved its settings for one with automatic fire, so
    // the editor does too: it must not offer a fire button that the battle will not show.
    ButtonOf(LayoutButton::Fire)->SetActive(Preferences::GetInt("AutoFire", Device::IsHandheld() ? 1 : 0) == 0);
    // A button that stayed selected could not be picked up from the idle state.
    Select(nullptr);
    curState = ButtonState::Idle;
    btnSettings = ButtonSettingsJSON::FromJson().value_or(btnSettings);
    Apply(btnSettings);
}

void BattleInterfaceSetting::Show()
{
    wrapper->SetActive(true);
    MiscTools::SetObjectsActivity(interfaceElements, false);
    Enable();
}

void BattleInterfaceSetting::Hide()
{
    // With a pager the editor is left by opening another page. Without one it has to switch itself
    // off and bring back what Show hid.
    if (GUIPager::HasInstance()) {
        GUIPager::SetActivePage(HangarPages::SETTINGS);
        return;
    }
    wrapper->SetActive(false);
    MiscTools::SetObjectsActivity(interfaceElements, true);
}

void BattleInterfaceSetting::HideWithSave()
{
    Store(false);
    Preferences::Save();
    Hide();
    OnChangeSettings();
}

void BattleInterfaceSetting::Store(bool asDefault)
{
    for (int button = 0; button < ButtonCount(); ++button) {
        btnSettings.positions[button] = buttons[button]->LocalPosition();
        btnSettings.scales[button] = buttons[button]->LocalScale();
    }
    ButtonSettingsJSON::ToJSON(btnSettings, asDefault);
}

void BattleInterfaceSetting::Apply(const ButtonSettingsJSON& layout)
{
    for (int button = 0; button < ButtonCount(); ++button) {
        buttons[button]->SetLocalPosition(layout.positions[button]);
        buttons[button]->SetLocalScale(layout.scales[button]);
    }
}

Ref<SceneObject> BattleInterfaceSetting::CurTransform() const
{
    return selected ? &selected->Object() : nullptr;
}

bool BattleInterfaceSetting::CheckBounds(const Ref<HitBox>& box) const
{
    return iac->CheckBounds(box);
}

void BattleInterfaceSetting::Select(const Ref<ButtonItem>& button)
{
    if (selected) {
        selected->StopDrag();
        selected->SetSelected(false);
    }
    selected = button;
    if (!selected)
        return;
    // What a forbidden drop returns to. Taken at selection only, so later drags of the same button
    // go back to here too, not to their last good place.
    normalPosition = selected->Object().LocalPosition();
    normalScale = selected->Object().LocalScale();
    selected->SetSelected(true);
}

void BattleInterfaceSetting::OnButtonDown(const Ref<ButtonItem>& button)
{
    const bool isScaling = curState == ButtonState::Scaling;
    const std::size_t fingers = RawInput::Touches().size();
    // In Scaling the selected button can be dragged again, but on Android only while there is a
    // single touch. Two fingers there end in StopDrag below and leave the state at Scaling.
    const bool mayPickUpAgain = isScaling && (fingers == 1 || Device::Platform() != DevicePlatform::Android);
    if (button != selected) {
        // A second finger that lands on another button while one is being resized takes nothing from it.
        if (isScaling && fingers > 1)
            return;
        Select(button);
    } else if (!mayPickUpAgain) {
        button->StopDrag();
        return;
    }
    curState = ButtonState::Move;
    button->StartDrag();
}

void BattleInterfaceSetting::OnButtonUp(const Ref<ButtonItem>& button)
{
    // The release of a button that has lost the selection changes nothing.
    if (button != selected)
        return;
    button->StopDrag();
    if (!CheckBounds(button->Object().Get<HitBox>())) {
        button->Object().SetLocalPosition(normalPosition);
        button->Object().SetLocalScale(normalScale);
    }
    curState = ButtonState::Scaling;
}

void BattleInterfaceSetting::Resize(float step)
{
    if (!selected)
        return;
    const Vector3 scale = selected->Object().LocalScale();
    // x and y are clamped each on its own: 1.95 with a step of 0.1 becomes 2, not 2.05. z is kept.
    selected->Object().SetLocalScale({glm::clamp(Vector2(scale) + step, MIN_SIZE, MAX_SIZE), scale.z});
}
