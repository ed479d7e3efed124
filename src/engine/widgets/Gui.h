#pragma once

#include "engine/base/Color.h"
#include "engine/base/Delegate.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/widgets/Anchor.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class SceneObject;

/// How the immediate-mode interface draws one kind of control.
struct GuiStyle {
    float fontSize = 16; ///< Pixels.
    Anchor alignment = Anchor::Left;
    bool bold = false;
    Color textColor = Color::WHITE;
    float padding = 6; ///< Pixels between the edge and the text.
};

/// The styles of the controls. Code may change them; they hold for the whole program.
struct GuiSkin {
    GuiStyle button{.alignment = Anchor::Center};
    GuiStyle label{.padding = 2};
    GuiStyle box{.alignment = Anchor::Top};
    GuiStyle toggle{};
};

/// The immediate-mode interface: controls that code draws anew in every pass, for tools that need no content.
///
///     void FrameCounter::OnWake() { Gui::Subscribe(*this, BIND(OnGui)); }
///     void FrameCounter::OnGui()
///     {
///         Gui::Label({10, 10, 300, 30}, Format("FPS: {0:F1}", fps));
///         if (Gui::Button({10, 40, 300, 30}, "Reset"))
///             Reset();
///     }
///
/// A pass runs once a frame after the late steps, also without a window, and is drawn over every camera. Places are
/// screen pixels from the top left, y down. A button answers true in the pass after a press and release on it; the
/// buttons, toggles and scroll views of the last pass take the presses that land on them before any widget does.
/// Scripts find its texts and tap its buttons as those of widgets. No pass draws anything while no one asks.
namespace Gui {

enum class ControlKind { Label, Button, Box, Toggle, ScrollView };

/// What a pass drew, for scripts and for the painter.
struct Control {
    ControlKind kind = ControlKind::Label;
    Rect area;                ///< Pixels from the top left, y down.
    std::optional<Rect> clip; ///< The scroll view's window that it lies in.
    std::string text;
    GuiStyle style;
    Color background = Color::WHITE;
    bool isOn = false; ///< Of a toggle.
    Vector2 scroll{};  ///< Of a scroll view.
    Vector2 content{}; ///< Of a scroll view: the size of what it holds.
    Ref<Component> owner;

    /// What of it is on the screen; empty when nothing is.
    Rect Shown() const;
};

/// The component's method draws in every pass while the component is active and enabled, until it is destroyed.
void Subscribe(const Component& owner, Delegate<> draw);
void Unsubscribe(const Component& owner);

GuiSkin& Skin();

/// Tints the backgrounds of the buttons, boxes and toggles drawn after it in this pass; white at the start of each.
Color BackgroundColor();
void SetBackgroundColor(Color color);

void Label(const Rect& area, std::string_view text, const GuiStyle& style = Skin().label);
void Box(const Rect& area, std::string_view text = {}, const GuiStyle& style = Skin().box);
bool Button(const Rect& area, std::string_view text, const GuiStyle& style = Skin().button);
/// The new state: flipped when it was tapped.
bool Toggle(const Rect& area, bool on, std::string_view text, const GuiStyle& style = Skin().toggle);

/// The size that a text takes in a style, padding included.
Vector2 Measure(std::string_view text, const GuiStyle& style);
float LineHeight(const GuiStyle& style);

/// Controls between these two lie `scroll` pixels up and left within `area`, and are cut off at its edges. The answer
/// is the scroll position after the player's drags and wheel, kept within `content`, the size of what lies inside.
Vector2 BeginScrollView(const Rect& area, Vector2 scroll, Vector2 content);
void EndScrollView();

/// How wide a control of a `Column` is: as its text, at least `minWidth`, or as the column.
struct ColumnOptions {
    float minWidth = 0;
    bool stretch = false;
};

/// Controls placed one below the other from a corner; the methods of `Gui` place them in it.
class Column {
public:
    using Options = ColumnOptions;

    explicit Column(const Rect& area) : area(area), next(area.Min()) {}

    bool Button(std::string_view text, Options options = {}, const GuiStyle& style = Skin().button);
    void Label(std::string_view text, Options options = {}, const GuiStyle& style = Skin().label);
    void Space(float height) { next.y += height; }

    /// A scroll view that fills the rest of the column, and a column inside it.
    Vector2 BeginScrollView(Vector2 scroll, Vector2 content);
    Column& Inner() { return *inner; }
    void EndScrollView();

    /// How far the controls reached: the size of the content of a scroll view.
    Vector2 Reach() const { return reach - area.Min(); }
    float Top() const { return next.y; }

private:
    Rect Place(Vector2 size, Options options);

    Rect area;
    Vector2 next;
    Vector2 reach{area.Min()};
    std::unique_ptr<Column> inner;
};

/// What the last pass drew, in its order.
const std::vector<Control>& LastPass();
/// The control that a press at this point would reach, by pixels from the top left; none if it would reach widgets.
std::optional<Control> TakerAt(Vector2 point);

// For `Pointers`, with points in pixels from the bottom left. A press that the interface takes reaches no widget.
bool BeginPress(int finger, Vector2 position);
void MovePress(int finger, Vector2 position);
void EndPress(int finger, bool click);
bool TurnWheel(Vector2 position, float notches);

/// Runs a pass now; the frame loop does so once a frame.
void RunPass();

} // namespace Gui
} // namespace engine
