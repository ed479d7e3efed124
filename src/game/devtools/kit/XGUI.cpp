/*
 * Draws immediate-mode controls with one set of shared styles, so a change such as `SetFontSize`
 * reaches every later user of them. The column overloads draw at the column's present row and then
 * move it down, which means that the order of calls is the order on the screen. The select buttons
 * only choose a colour and pass the rest on to `Button`.
 */
#include "game/devtools/kit/XGUI.h"

const Color XGUI::DefaultColorButton = Color::FromBytes(255, 235, 4);
const Color XGUI::SelectColorButton = Color::GREEN;

namespace {

struct Styles {
    GuiStyle button = Gui::Skin().button;
    GuiStyle label = [] {
        GuiStyle centred = Gui::Skin().label;
        centred.alignment = Anchor::Center;
        return centred;
    }();
    GuiStyle box = Gui::Skin().box;
    Color defaultColor = Gui::BackgroundColor();
};

Styles& Shared()
{
    // Built at the first call, so the skin and the background colour are read then and not at
    // program start. The colour found at that moment is the one `Button` puts back from then on.
    static Styles styles;
    return styles;
}

} // namespace

Color XGUI::DefaultColor()
{
    return Shared().defaultColor;
}

GuiStyle& XGUI::StyleButton()
{
    return Shared().button;
}

GuiStyle& XGUI::StyleLabel()
{
    return Shared().label;
}

GuiStyle& XGUI::StyleBox()
{
    return Shared().box;
}

void XGUI::SetFontSize(float size)
{
    StyleButton().fontSize = StyleLabel().fontSize = StyleBox().fontSize = size;
}

XGUI::Column XGUI::CreateColumn(int index, Vector2 origin, Vector2 space, Vector2 size)
{
    const float y = origin.y + space.y;
    // There is a space before the first column and between neighbours. With origin 10, space 5 and
    // width 100, column 1 starts at 10 + 5 * 2 + 100 = 120.
    const float x = origin.x + space.x * static_cast<float>(index + 1) + size.x * static_cast<float>(index);
    const float h = size.y;
    // The side buttons are squares of the row's height and the label takes what is left. A 100 x
    // 20 row leaves a label 60 wide, so the width must exceed twice the height.
    return {.HeightRow = space.y + h,
            .RowRect = {x, y, size.x, h},
            .LButtonRect = {x, y, h, h},
            .RButtonRect = {x + size.x - h, y, h, h},
            .LabelRect = {x + h, y, size.x - 2 * h, h}};
}

void XGUI::Column::NextRow()
{
    // The four rectangles describe the same row and have to move together.
    for (Rect* rect : {&RowRect, &LButtonRect, &RButtonRect, &LabelRect})
        rect->y += HeightRow;
}

void XGUI::Button(const Rect& rect, std::string_view text, const std::function<void()>& action, bool hide,
                  std::optional<Color> color)
{
    Gui::SetBackgroundColor(color.value_or(DefaultColorButton));
    // `hide` is tested first, so a hidden button is neither drawn nor able to take a click. An
    // empty `action` is skipped, since calling an empty `std::function` throws.
    if (!hide && Gui::Button(rect, text, StyleButton()) && action)
        action();
    Gui::SetBackgroundColor(DefaultColor());
}

void XGUI::Button(Column& column, std::string_view text, const std::function<void()>& action, bool hide,
                  std::optional<Color> color)
{
    // A hidden button uses up no row, so what follows moves up into its place.
    if (hide)
        return;
    Button(column.RowRect, text, action, false, color);
    column.NextRow();
}

void XGUI::SelectButton(const Rect& rect, std::string_view text, bool selected, const std::function<void()>& action,
                        bool hide)
{
    Button(rect, text, action, hide, selected ? SelectColorButton : DefaultColorButton);
}

void XGUI::SelectButton(Column& column, std::string_view text, bool selected, const std::function<void()>& action,
                        bool hide)
{
    Button(column, text, action, hide, selected ? SelectColorButton : DefaultColorButton);
}

void XGUI::Selector(Column& column, std::string_view text, const std::function<void()>& left,
                    const std::function<void()>& right, bool hideLabel, bool hideButtons)
{
    if (!hideButtons) {
        Button(column.LButtonRect, "<", left);
        Button(column.RButtonRect, ">", right);
    }
    if (!hideLabel)
        Gui::Label(column.LabelRect, text, StyleLabel());
    // One row is used if either part is shown, and none if both are hidden.
    if (!hideLabel || !hideButtons)
        column.NextRow();
}

void XGUI::Box(const Rect& rect, int count, std::string_view text)
{
    // Starts at 1 because the box with the text counts too: a count of 3 draws two empty boxes
    // first, and a count of 0 still draws the last one.
    for (int empty = 1; empty < count; ++empty)
        Gui::Box(rect, {}, StyleBox());
    Gui::Box(rect, text, StyleBox());
}
