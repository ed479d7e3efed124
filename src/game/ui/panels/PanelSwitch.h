#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"

class ActivatedUpDownButton;
class IMessageBrokerGlobal;
class LabelLocalizationAgent;
namespace engine {
class ScrollArea;
class Sprite;
class Touchable;
} // namespace engine

/// A carousel: two arrows, or a swipe, step through a list of panels, and a title names the current one.
class PanelSwitch : public Component {
public:
    struct PanelOpts {
        void Describe(Fields& field);

        std::string key;
        std::string plainLabel; ///< A title that is shown as it is.
        std::string localeLabelKey;
        std::string secondLabel; ///< The title's parameter.
        std::vector<Ref<SceneObject>> hideOnOpen;
        std::vector<Ref<PanelSwitch>> hideAdvancedPanelsOnOpen;
        bool isHided = false;
    };

    /// What can stand in for the title.
    struct AdvancedPanelOpts {
        void Describe(Fields& field);

        Ref<SceneObject> panel;
        Ref<LabelLocalizationAgent> label;
    };

    /// An arrow. At the end of the list it is dimmed, deactivated or hidden.
    struct PanelButton {
        void Describe(Fields& field);
        void SetEnabled(bool enabled) const;

        Ref<Touchable> button;
        Ref<Sprite> sprite; ///< If none is given, the button's.
        bool useColorsForStateControl = false;
        Color colorEnabled = Color::WHITE;
        Color colorDisabled = Color::WHITE.WithAlpha(50 / 255.f);
        Ref<ActivatedUpDownButton> activatedScript;
    };

    void Describe(Fields& field) override;
    void Construct(Ref<IMessageBrokerGlobal> globalBroker);

    const PanelOpts& CurrentPanel();
    /// All of them, hidden or not, in their order. A caller may change what each hides on opening.
    std::vector<PanelOpts>& Panels() { return panels; }
    /// What stands in for the title; none if nothing does.
    Ref<SceneObject> AdvancedPanel() const { return advancedPanel.panel; }

    /// These pass over a key that no panel has.
    void SwitchTo(std::string_view key);
    void Hide(std::string_view key);
    void SetLabelForKey(std::string_view key, std::string label);
    void SetSecondLabelForKey(std::string_view key, std::string label);

    void ButtonNextClicked() { Step(1); }
    void ButtonPreviousClicked() { Step(-1); }

    /// Only makes the sound of a click.
    void OnNextClick();

    /// The position among the shown panels, and the key.
    Event<int, std::string> onPanelChanged;

protected:
    void OnWake() override;

private:
    const std::vector<int>& ShownPanels();
    PanelOpts* FindPanel(std::string_view key);

    void ListenToSwipes();
    void OnSwipeReleased();
    void FitSwipeArea();

    void Step(int direction);
    void MoveTo(int position);
    void Leave(const PanelOpts& panel);
    void Arrive();
    void ShowTitle(const PanelOpts& panel);
    /// On a tournament's area the money icon shows what its first place wins in.
    void ShowAwardCurrency(const PanelOpts& panel);
    void ShowArrows();
    void ShowAdvancedPanel(bool shown);

    Ref<Sprite> sprMoney;
    PanelButton buttonNext;
    PanelButton buttonPrevious;
    Ref<LabelLocalizationAgent> panelLabel;
    int initialPanelIndex = 0;
    std::vector<PanelOpts> panels;
    AdvancedPanelOpts advancedPanel;
    Ref<ScrollArea> areaForSwipeControl;
    bool inverseSwipe = false;

    Ref<IMessageBrokerGlobal> broker;

    std::vector<int> showPanels; ///< Indexes of `panels`.
    int currentPanel = 0;        ///< An index of `showPanels`.
    bool isPanelsInit = false;
    bool isAdvancedPanelHided = false; ///< By the current panel of another switch.
    bool wasSwipe = false;
};
