/*
 * Lets the player edit a line of text through raw keystrokes, with at most one field focused at a
 * time. `OnUpdate` hands the strokes to `Apply`; typing, deleting, moving the caret and `SetText`
 * all end in `Edit`, which keeps the caret within the text, calls `Refresh` and then tells the
 * listeners. `Refresh` chooses which part of the text the label shows and puts the caret there.
 */
#include "engine/widgets/TextField.h"

#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/input/RawInput.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Translator.h"

#include <algorithm>

namespace engine {

REGISTER_COMPONENT(TextField);

namespace {

constexpr double BLINK_PERIOD = 1;

Ref<TextField> focused;
/// The keys that gave a field the focus are not meant for it.
std::int64_t focusFrame = 0;

} // namespace

Ref<TextField> TextField::Focused()
{
    return focused;
}

void TextField::Describe(Fields& field)
{
    Control::Describe(field);
    field("text", text);
    field("placeholder", placeholder);
    field("key", key);
    field("maxLength", maxLength);
    field("isPassword", isPassword);
    field.Required("label", label);
    field("placeholderLabel", placeholderLabel);
    field("caret", caretObject);
    field("focus", focusObject);
    field("onChange", onChange);
    field("onSubmit", onSubmit);
}

void TextField::OnWake()
{
    Item()->clicked += BIND(OnClick);
    // A placeholder that was given wins over the key. Without a translator the key itself is
    // shown.
    if (!key.empty() && placeholder.empty()) {
        if (Translator* const translator = Translator::Current())
            translator->Keep(Object(), key);
        else
            placeholder = key;
    }
    Refresh();
}

void TextField::OnDisable()
{
    SetFocus(false);
}

void TextField::SetText(std::string value)
{
    // An equal text leaves the caret where it is. A new one puts it at the end, and is not cut to
    // `maxLength`.
    if (value != text) {
        const int end = Text::Length(value);
        Edit(std::move(value), end);
    }
}

void TextField::SetPlaceholder(std::string value)
{
    placeholder = std::move(value);
    Refresh();
}

bool TextField::HasFocus() const
{
    return focused == this;
}

void TextField::SetFocus(bool focus)
{
    // Giving up a focus that the field does not have does nothing, so `OnDisable` cannot take it
    // from another field.
    if (focus == HasFocus() || (focus && !IsActiveAndEnabled()))
        return;
    // The old field must let go first: its call turns text entry off, and the line below turns it
    // on again.
    if (focus && focused)
        focused->SetFocus(false);

    focused = focus ? this : nullptr;
    focusFrame = Time::FrameNumber();
    RawInput::SetTextEntry(focus);
    caret = Text::Length(text);
    firstShown = 0;
    Refresh();
    // Comes last, so that a handler finds the new state complete and may move the focus again.
    focusChanged(this);
}

void TextField::OnClick()
{
    // The first click only gives the focus; later ones place the caret.
    if (!HasFocus() || !label)
        return SetFocus(true);

    const TextLayout& layout = label->Layout();
    const Vector2 point(label->Object().PointToLocal({Item()->PressWorldPosition(), 0}));
    int nearest = 0;
    // There is one more place for the caret than there are characters: "abc" has 0 to 3, the last
    // being the end of the text.
    for (int i = 1; i <= CountOf(layout.characters); ++i) {
        if (Distance(layout.CaretPosition(i), point) < Distance(layout.CaretPosition(nearest), point))
            nearest = i;
    }
    // The label knows only the part it shows. With `firstShown` 4, its place 2 is caret 6 in the
    // whole text.
    Edit(text, firstShown + nearest);
}

void TextField::OnUpdate()
{
    if (!HasFocus())
        return;
    // Visible in the first half of each period since the last `Refresh`, so it stays visible
    // during typing. At 1.3 the remainder 0.3 shows it; at 1.7 it is hidden.
    Show(caretObject, std::fmod(Time::Real() - blinkStart, BLINK_PERIOD) < BLINK_PERIOD / 2);

    const Ref<TextField> self = this;
    for (const Keystroke& stroke : RawInput::Keystrokes()) {
        // Handlers run by one stroke may destroy the field or move the focus, so this is checked
        // anew for each. Strokes from the frame of the focus change are dropped.
        if (self && HasFocus() && focusFrame != Time::FrameNumber())
            Apply(stroke);
    }
}

void TextField::Apply(const Keystroke& stroke)
{
    const int length = Text::Length(text);
    switch (stroke.key) {
    case Key::None:
        return Type(stroke.text);
    case Key::Backspace:
        // At the start of the text this asks for caret -1, which `Edit` clamps to 0; the text is
        // the same, so no event follows.
        return Edit(caret > 0 ? Text::Remove(text, caret - 1, 1) : text, caret - 1);
    case Key::Delete:
        return Edit(caret < length ? Text::Remove(text, caret, 1) : text, caret);
    case Key::LeftArrow:
        return Edit(text, caret - 1);
    case Key::RightArrow:
        return Edit(text, caret + 1);
    case Key::Home:
        return Edit(text, 0);
    case Key::End:
        return Edit(text, length);
    case Key::Tab:
        return FocusNext();
    case Key::Escape:
        return SetFocus(false);
    case Key::Return:
    case Key::KeypadEnter:
        // The focus goes before the event, so a handler of `submitted` can give it back.
        SetFocus(false);
        RaiseWithBound(*this, submitted, onSubmit);
        return;
    default:
        return;
    }
}

void TextField::Type(std::string_view typed)
{
    std::u32string characters = Text::Decode(typed);
    std::erase_if(characters, [](char32_t character) { return Text::IsControl(character); });
    // With `maxLength` 10 and 8 characters present, 5 typed ones are cut to 2. A text already too
    // long leaves room for 0, not for a negative number.
    if (maxLength > 0)
        characters.resize(Clamp(maxLength - Text::Length(text), 0, CountOf(characters)));
    Edit(Text::Insert(text, caret, Text::Encode(characters)), caret + CountOf(characters));
}

void TextField::Edit(std::string edited, int newCaret)
{
    const bool isNew = edited != text;
    text = std::move(edited);
    caret = Clamp(newCaret, 0, Text::Length(text));
    Refresh();
    // Last, since a handler may set the text again and so come back here before this call ends.
    if (isNew)
        RaiseWithBound(*this, changed, onChange);
}

void TextField::FocusNext()
{
    auto fields = Scenes::FindAll<TextField>();
    std::erase_if(fields, [](const Ref<TextField>& field) { return !field->IsActiveAndEnabled(); });
    const auto own = std::ranges::find(fields, Ref(this));
    // Wraps around: from index 2 of 3 fields, (2 + 1) % 3 is 0. A field that is alone finds
    // itself, and keeps the focus.
    fields[(own - fields.begin() + 1) % fields.size()]->SetFocus(true);
}

/// The label's margins to the field's left or top are also kept to its right or bottom.
bool TextField::Fits(std::u32string_view shown) const
{
    const auto room = AreaOf(Object());
    if (!room)
        return true;
    const Vector3 start = label->Object().LocalPosition();
    const Rect area = label->Measure(Text::Encode(shown));
    // A label that wraps is limited by the height, any other by the width. In a field 200 wide
    // that starts at x -100, a label at -90 has a margin of 10, which leaves 180.
    if (label->WrapWidth() > 0)
        return area.height <= room->height - 2 * (room->Max().y - start.y);
    return area.width <= room->width - 2 * (start.x - room->x);
}

/// The most characters, up to `limit`, for which `piece` gives something that fits.
int TextField::MostThatFit(int limit, const std::function<std::u32string_view(int)>& piece) const
{
    // Halves the range, which needs every shorter piece to fit whenever a longer one does.
    // `middle` is rounded up so that each round makes progress: for a limit of 5 where 3 fit, it
    // tries 3, then 4, and gives 3. That 0 fits is assumed without a test.
    int fitting = 0;
    while (fitting < limit) {
        const int middle = (fitting + limit + 1) / 2;
        if (Fits(piece(middle)))
            fitting = middle;
        else
            limit = middle - 1;
    }
    return fitting;
}

void TextField::Refresh()
{
    blinkStart = Time::Real();
    Show(focusObject, HasFocus());
    Show(caretObject, HasFocus());
    if (placeholderLabel) {
        placeholderLabel->SetText(placeholder);
        placeholderLabel->Object().SetActive(text.empty());
    }
    if (!label)
        return;

    // A text that is too long for the field shows its start, or while it is edited the part around the caret.
    const std::u32string all = isPassword ? std::u32string(Text::Length(text), U'•') : Text::Decode(text);
    const std::u32string_view view = all;
    const int end = HasFocus() ? caret : 0;
    // The first character from which everything up to the caret still fits. Without focus `end` is
    // 0, so the text shows from its start.
    const int earliest = end - MostThatFit(end, [&](int count) { return view.substr(end - count, count); });
    // The shown part moves only as far as the caret forces it. With the caret at 12 and room for
    // 8, `earliest` is 4: a `firstShown` of 0 becomes 4, but 6 stays. A caret at or before the
    // first shown character brings back as much as fits before it.
    firstShown = firstShown >= end ? earliest : std::max(firstShown, earliest);
    const int count = MostThatFit(CountOf(all) - firstShown, [&](int count) { return view.substr(firstShown, count); });
    label->SetText(Text::Encode(view.substr(firstShown, count)));

    // Must follow `SetText`, because the position comes from the layout of the part now shown.
    if (caretObject) {
        const Vector2 inLabel = label->Layout().CaretPosition(caret - firstShown) * label->Scale();
        caretObject->SetPosition(label->Object().PointToWorld({inLabel, 0}));
    }
}

} // namespace engine
