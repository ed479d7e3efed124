/*
 * Stacks buttons in a column by setting their local Y from startYPos. A new button or a button's
 * stateChanged leads to Align, which either puts the work off until OnEnable or calls
 * PlaceButtons. That picks an alignment, and each alignment is a call of StackFrom with its own
 * start and direction.
 */
#include "game/ui/panels/VerticalPanel.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "game/ui/panels/PanelButton.h"

REGISTER_COMPONENT(VerticalPanel);

namespace {

// A button that fails this takes up no room: the others close the gap, and its own position is
// left alone.
bool TakesPart(const Ref<PanelButton>& button)
{
    return button && button->IsEnabled() && button->Object().IsActiveInScene();
}

} // namespace

void VerticalPanel::Describe(Fields& field)
{
    field("startYPos", startYPos);
    field("spaceBetweenButtons", spaceBetweenButtons);
    field("alignBy", alignBy);
    field("buttons", buttons);
    field("doAlignOnEnable", doAlignOnEnable);
}

void VerticalPanel::OnStart()
{
    for (const Ref<PanelButton>& button : buttons) {
        if (button)
            ListenTo(*button);
    }
    Align();
}

void VerticalPanel::OnEnable()
{
    // The flag is cleared before the call because Align sets it again if the panel still cannot be
    // aligned.
    if (std::exchange(doAlignOnEnable, false))
        Align();
}

void VerticalPanel::ListenTo(PanelButton& button)
{
    // One that was added before the start comes here twice.
    button.stateChanged -= BIND(Align);
    button.stateChanged += BIND(Align);
}

void VerticalPanel::AddButton(const Ref<PanelButton>& button, int index)
{
    if (std::ranges::count(buttons, button) > 0)
        return;

    button->Object().SetParent(&Object(), Keep::Local);
    const int count = CountOf(buttons);
    // Other indexes are clamped: among 3 buttons, 7 becomes 3 and -5 becomes 0, while AT_END
    // appends.
    buttons.insert(buttons.begin() + (index == AT_END ? count : std::clamp(index, 0, count)), button);
    ListenTo(*button);
    Align();
}

int VerticalPanel::GetActiveButtonsCount() const
{
    // Looks only at the button's own active flag, unlike TakesPart, so the count can exceed the
    // number of buttons stacked.
    const auto isActive = [](const Ref<PanelButton>& button) { return button && button->Object().IsActiveSelf(); };
    return static_cast<int>(std::ranges::count_if(buttons, isActive));
}

void VerticalPanel::Align()
{
    if (!IsActiveAndEnabled())
        doAlignOnEnable = true;
    else if (!buttons.empty())
        PlaceButtons();
}

void VerticalPanel::PlaceButtons()
{
    switch (alignBy) {
    case AlignType::Top:
        return AlignByTop();
    case AlignType::Center:
        return AlignByCenter();
    case AlignType::Bottom:
        return AlignByBottom();
    }
}

void VerticalPanel::AlignByTop()
{
    StackFrom(startYPos, DOWN);
}

void VerticalPanel::AlignByBottom()
{
    // The first button is the lowest here, and later ones go above it.
    StackFrom(startYPos, UP);
}

void VerticalPanel::AlignByCenter()
{
    StackFrom((startYPos + StackHeight()) / 2 + startYPos - spaceBetweenButtons, DOWN);
}

/// `y` is where the first button's middle goes. A button stands by its middle, so a taller one after a short one
/// keeps the space from it only if the step covers half of each.
void VerticalPanel::StackFrom(float y, float direction)
{
    const PanelButton* previous = nullptr;
    for (const Ref<PanelButton>& button : buttons) {
        if (!TakesPart(button))
            continue;
        // Heights of 40 and 60 with a space of 10 give a step of 20 + 30 + 10 = 60 between the two
        // middles.
        if (previous)
            y += direction * ((previous->height + button->height) / 2 + spaceBetweenButtons);
        // X is kept but Z returns to 0, so a subclass that brings a button forward has to do so
        // again after each stacking.
        button->Object().SetLocalPosition({button->Object().LocalPosition().x, y, 0});
        previous = button.Get();
    }
}

float VerticalPanel::StackHeight() const
{
    float height = 0;
    // The last button's space counts too: heights of 40 and 60 with a space of 10 make 110 + 10 =
    // 120.
    for (const Ref<PanelButton>& button : buttons)
        height += TakesPart(button) ? button->height + spaceBetweenButtons : 0;
    return height;
}
