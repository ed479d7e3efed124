#pragma once

#include "game/battle_ui/layout/ButtonSettingsJSON.h"

#include <vector>

class ButtonItem;
class InterfaceAreaController;

namespace engine {
class HitBox;
class Touchable;
} // namespace engine

/// The editor in which the player moves and resizes copies of the battle's buttons. The hangar and the battle each have
/// one.
class BattleInterfaceSetting : public Component {
public:
    NAMED_ENUM(ButtonState, Idle, Move, Scaling);

    static constexpr float MIN_SIZE = 0.5f;
    static constexpr float MAX_SIZE = 2;

    static Ref<BattleInterfaceSetting> Instance() { return instance; }
    /// A layout has been saved.
    static inline Event<> OnChangeSettings;

    void Describe(Fields& field) override;

    /// Shows the stored layout.
    void Enable();
    void Show();
    void Hide();
    void HideWithSave();

    Ref<SceneObject> ButtonOf(LayoutButton button) const { return buttons.at(EnumNumber(button)); }
    Ref<SceneObject> CurTransform() const;
    /// False if the box meets a forbidden area or another button.
    bool CheckBounds(const Ref<HitBox>& box) const;
    void OnButtonDown(const Ref<ButtonItem>& button);
    void OnButtonUp(const Ref<ButtonItem>& button);
    void OnBtnUpScaleClick() { Resize(scaleStep); }
    void OnBtnDownScaleClick() { Resize(-scaleStep); }

private:
    void OnWake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Only this product has the last one, the punch.
    static int ButtonCount();
    void Store(bool asDefault);
    void Apply(const ButtonSettingsJSON& layout);
    void Select(const Ref<ButtonItem>& button);
    void Resize(float step);

    static inline Ref<BattleInterfaceSetting> instance;

    std::array<Ref<SceneObject>, LAYOUT_BUTTON_COUNT> buttons;
    Ref<Touchable> btnUpScale;
    Ref<Touchable> btnDownScale;
    float scaleStep = 0.1f;
    Ref<SceneObject> wrapper;
    Ref<InterfaceAreaController> iac;
    Ref<SceneObject> but1;
    Ref<SceneObject> but2;
    std::vector<Ref<SceneObject>> interfaceElements; ///< What it hides while it shows in a battle.

    ButtonSettingsJSON btnSettings;
    ButtonState curState = ButtonState::Idle;
    Ref<ButtonItem> selected;
    Vector3 normalPosition; ///< Of the selected button, as it was selected.
    Vector3 normalScale;
};
