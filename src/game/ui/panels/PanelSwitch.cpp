/*
 * Moves along a row of panels by steps, swipes or keys and applies the current panel's options to
 * the scene. `showPanels` lists the indices of the panels that are not hidden, and `currentPanel`
 * is a position in that list, not an index into `panels`. Both are set up on the first call of
 * `ShownPanels`. A move runs `Leave`, changes `currentPanel` and runs `Arrive`, so that what the
 * old panel had hidden comes back before the new one hides its own.
 */
#include "game/ui/panels/PanelSwitch.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutRect.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/rewards/scores/WeeklyAwardsInfo.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/localisation/LabelLocalizationAgent.h"

REGISTER_COMPONENT(PanelSwitch);

void PanelSwitch::PanelOpts::Describe(Fields& field)
{
    field("key", key);
    field("plainLabel", plainLabel);
    field("localeLabelKey", localeLabelKey);
    field("secondLabel", secondLabel);
    field("hideOnOpen", hideOnOpen);
    field("hideAdvancedPanelsOnOpen", hideAdvancedPanelsOnOpen);
    field("isHided", isHided);
}

void PanelSwitch::AdvancedPanelOpts::Describe(Fields& field)
{
    field("panel", panel);
    field("label", label);
}

void PanelSwitch::PanelButton::Describe(Fields& field)
{
    field.Required("button", button);
    field("sprite", sprite);
    field("useColorsForStateControl", useColorsForStateControl);
    field("colorEnabled", colorEnabled);
    field("colorDisabled", colorDisabled);
    field("activatedScript", activatedScript);
}

void PanelSwitch::PanelButton::SetEnabled(bool enabled) const
{
    // Colours win over the script. The object then stays active even when disabled, and the tint
    // alone tells the state; if `sprite` is not set, the button's own one is tinted.
    if (useColorsForStateControl) {
        button->Object().SetActive(true);
        (sprite ? sprite : button->Object().Get<Sprite>())->SetColor(enabled ? colorEnabled : colorDisabled);
    } else if (activatedScript) {
        activatedScript->SetActivated(enabled);
    } else {
        button->Object().SetActive(enabled);
    }
}

void PanelSwitch::Describe(Fields& field)
{
    field("sprMoney", sprMoney);
    field.Required("buttonNext", buttonNext);
    field.Required("buttonPrevious", buttonPrevious);
    field.Required("panelLabel", panelLabel);
    field("initialPanelIndex", initialPanelIndex);
    field("panels", panels);
    field("advancedPanel", advancedPanel);
    field("areaForSwipeControl", areaForSwipeControl);
    field("inverseSwipe", inverseSwipe);
    field.Method(BIND(OnNextClick));
}

void PanelSwitch::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
}

void PanelSwitch::OnWake()
{
    buttonNext.button->clicked += BIND(ButtonNextClicked);
    buttonPrevious.button->clicked += BIND(ButtonPreviousClicked);
    if (areaForSwipeControl)
        ListenToSwipes();
    panelLabel->SetParameter("");
    Arrive();
}

void PanelSwitch::ListenToSwipes()
{
    // A press clears the flag, scrolling sets it and the release reads it, so a tap that scrolls
    // nothing causes no step.
    areaForSwipeControl->changed += {this, [this] { wasSwipe = true; }};
    const Ref<Touchable> surface = areaForSwipeControl->BackgroundItem();
    surface->down += {this, [this] { wasSwipe = false; }};
    surface->released += BIND(OnSwipeReleased);
    if (const Ref<LayoutRect> layout = Object().Get<LayoutRect>())
        layout->reshaped += BIND(FitSwipeArea);
    FitSwipeArea();
}

void PanelSwitch::FitSwipeArea()
{
    // With one unit to scroll, any swipe ends at 0 or at 1, which tells its direction.
    areaForSwipeControl->SetContentLength(areaForSwipeControl->VisibleLength() + 1);
}

void PanelSwitch::OnSwipeReleased()
{
    // Without `inverseSwipe`, ending at 1 steps back and ending at 0 steps forward; with it the
    // two are swapped.
    if (std::exchange(wasSwipe, false))
        Step(areaForSwipeControl->Value() == (inverseSwipe ? 0.f : 1.f) ? -1 : 1);
}

void PanelSwitch::OnNextClick()
{
    broker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
}

const std::vector<int>& PanelSwitch::ShownPanels()
{
    if (std::exchange(isPanelsInit, true))
        return showPanels;

    for (int i = 0; i < CountOf(panels); ++i) {
        if (panels[i].isHided)
            continue;
        // Turns an index into a position: with four panels, the second hidden and an initial index
        // of 2, the list holds just 0 at this point and `currentPanel` becomes 1. A hidden initial
        // panel leaves `currentPanel` as it was.
        if (i == initialPanelIndex)
            currentPanel = CountOf(showPanels);
        showPanels.push_back(i);
    }
    return showPanels;
}

const PanelSwitch::PanelOpts& PanelSwitch::CurrentPanel()
{
    // Comes before `currentPanel` is read, because the first call may change it.
    const std::vector<int>& shown = ShownPanels();
    return panels[ItemAt(shown, currentPanel)];
}

PanelSwitch::PanelOpts* PanelSwitch::FindPanel(std::string_view key)
{
    const auto found = std::ranges::find(panels, key, &PanelOpts::key);
    return found == panels.end() ? nullptr : &*found;
}

void PanelSwitch::SwitchTo(std::string_view key)
{
    const std::vector<int>& shown = ShownPanels();
    const auto found = std::ranges::find_if(shown, [&](int index) { return panels[index].key == key; });
    if (found != shown.end())
        MoveTo(static_cast<int>(found - shown.begin()));
}

void PanelSwitch::Hide(std::string_view key)
{
    PanelOpts* const panel = FindPanel(key);
    if (!panel || panel->isHided)
        return;

    // Also builds `showPanels` if that has not happened, which must come before `isHided` is set,
    // or the panel would already be missing from the list and the positions below would be wrong.
    const PanelOpts* const current = &CurrentPanel();
    panel->isHided = true;
    if (panel == current)
        Leave(*panel);
    // With 0, 2, 3 shown and 3 current at position 2, hiding 0 leaves 2, 3 and position 1, still
    // panel 3. Hiding 3 instead leaves 0, 2 and steps back to position 1, panel 2. Hiding a
    // current panel in the middle keeps the position, which is then that of the next one.
    std::erase(showPanels, static_cast<int>(panel - panels.data()));

    // Whichever other panel goes, the current one stays current.
    if (panel < current || currentPanel == CountOf(showPanels))
        --currentPanel;
    if (panel == current)
        Arrive();
    else
        ShowArrows();
}

void PanelSwitch::SetLabelForKey(std::string_view key, std::string label)
{
    PanelOpts* const panel = FindPanel(key);
    if (!panel)
        return;

    panel->plainLabel = label;
    if (panel != &CurrentPanel())
        return;
    panelLabel->TextMesh()->SetText(label);
    if (advancedPanel.panel && advancedPanel.label)
        advancedPanel.label->SetParameter(label);
}

void PanelSwitch::SetSecondLabelForKey(std::string_view key, std::string label)
{
    PanelOpts* const panel = FindPanel(key);
    if (!panel)
        return;

    panel->secondLabel = label;
    if (panel != &CurrentPanel())
        return;
    panelLabel->SetParameter(label);
    if (advancedPanel.panel && advancedPanel.label)
        advancedPanel.label->SetParameter(label);
}

void PanelSwitch::Step(int direction)
{
    const std::vector<int>& shown = ShownPanels();
    // A step past either end is ignored; the row does not wrap around.
    if (HasIndex(shown, currentPanel + direction))
        MoveTo(currentPanel + direction);
}

void PanelSwitch::MoveTo(int position)
{
    Leave(CurrentPanel());
    currentPanel = position;
    Arrive();
}

void PanelSwitch::Leave(const PanelOpts& panel)
{
    for (const Ref<SceneObject>& hidden : panel.hideOnOpen) {
        // Its own advanced panel stays off while another switch keeps it hidden; that switch's
        // `Leave` brings it back.
        if (hidden && !(isAdvancedPanelHided && hidden == advancedPanel.panel))
            hidden->SetActive(true);
    }
    for (const Ref<PanelSwitch>& other : panel.hideAdvancedPanelsOnOpen) {
        other->isAdvancedPanelHided = false;
        // The other switch's current panel may hide the advanced panel as well, and then it stays
        // off.
        if (std::ranges::count(other->CurrentPanel().hideOnOpen, other->advancedPanel.panel) == 0)
            other->ShowAdvancedPanel(true);
    }
}

void PanelSwitch::Arrive()
{
    const PanelOpts& panel = CurrentPanel();
    // Panels that share a title's key still differ by what it names: the country, region and city boards.
    if (panelLabel->Key() != panel.localeLabelKey || !panel.secondLabel.empty() || !panel.plainLabel.empty())
        ShowTitle(panel);
    ShowAwardCurrency(panel);

    for (const Ref<SceneObject>& hidden : panel.hideOnOpen) {
        if (hidden)
            hidden->SetActive(false);
    }
    for (const Ref<PanelSwitch>& other : panel.hideAdvancedPanelsOnOpen) {
        other->ShowAdvancedPanel(false);
        other->isAdvancedPanelHided = true;
    }

    ShowArrows();
    // Title and advanced panel exclude each other. Checked after the loops above, which may have
    // switched the advanced panel off.
    panelLabel->Object().SetActive(!advancedPanel.panel || !advancedPanel.panel->IsActiveSelf());
    // Listeners get the position among the shown panels, not the index in `panels`.
    onPanelChanged(currentPanel, panel.key);
}

void PanelSwitch::ShowAwardCurrency(const PanelOpts& panel)
{
    if (!sprMoney)
        return;
    const std::optional<WeeklyAwardsArea> area = WeeklyAwardsInfo::WeeklyAwardAreaFromKey(panel.key);
    // A key without weekly awards leaves the last picture in place.
    if (!area || !WeeklyAwardsInfo::WeeklyAwards().contains(*area))
        return;
    const PriceCurrency currency = WeeklyAwardsInfo::WeeklyAwards().at(*area).front().award.currency;
    sprMoney->SetPicture(currency == PriceCurrency::Gold ? "gold" : "silver");
}

void PanelSwitch::ShowTitle(const PanelOpts& panel)
{
    for (const Ref<LabelLocalizationAgent>& title : {panelLabel, advancedPanel.label}) {
        if (!title)
            continue;
        title->SetKey(panel.localeLabelKey);
        // `secondLabel` wins over `plainLabel`, which goes to the main title alone; the advanced
        // label then falls back to its localized text.
        if (!panel.secondLabel.empty())
            title->SetParameter(panel.secondLabel);
        else if (title == panelLabel && !panel.plainLabel.empty())
            title->TextMesh()->SetText(panel.plainLabel);
        else
            title->LocalizeLabel();
    }
}

void PanelSwitch::ShowArrows()
{
    // With a single panel both arrows are disabled.
    buttonNext.SetEnabled(currentPanel < CountOf(showPanels) - 1);
    buttonPrevious.SetEnabled(currentPanel > 0);
}

void PanelSwitch::ShowAdvancedPanel(bool shown)
{
    // Without an advanced panel the title is left as it is.
    if (!advancedPanel.panel)
        return;
    advancedPanel.panel->SetActive(shown);
    panelLabel->Object().SetActive(!shown);
}
