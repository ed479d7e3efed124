#pragma once

#include "engine/widgets/Gui.h"
#include "game/Engine.h"

#include <functional>
#include <optional>
#include <string_view>

/// Buttons, selectors and boxes of the immediate-mode interface for a debug behaviour, in columns of rows.
class XGUI {
public:
    static const Color DefaultColorButton;
    static const Color SelectColorButton;

    /// A column of rows, each a wide button or a label between "<" and ">".
    struct Column {
        float HeightRow = 0;
        Rect RowRect;
        Rect LButtonRect;
        Rect RButtonRect;
        Rect LabelRect;

        void NextRow();
    };

    /// The interface's background colour at the first use.
    static Color DefaultColor();
    static GuiStyle& StyleButton();
    static GuiStyle& StyleLabel();
    static GuiStyle& StyleBox();
    static void SetFontSize(float size);

    static Column CreateColumn(int index, Vector2 origin, Vector2 space, Vector2 size);

    static void Button(const Rect& rect, std::string_view text, const std::function<void()>& action, bool hide = false,
                       std::optional<Color> color = std::nullopt);
    static void Button(Column& column, std::string_view text, const std::function<void()>& action, bool hide = false,
                       std::optional<Color> color = std::nullopt);
    static void SelectButton(const Rect& rect, std::string_view text, bool selected,
                             const std::function<void()>& action, bool hide = false);
    static void SelectButton(Column& column, std::string_view text, bool selected, const std::function<void()>& action,
                             bool hide = false);
    static void Selector(Column& column, std::string_view text, const std::function<void()>& left,
                         const std::function<void()>& right, bool hideLabel = false, bool hideButtons = false);
    /// `count` − 1 empty boxes, then one with the text, all on the same rectangle.
    static void Box(const Rect& rect, int count, std::string_view text);
};
