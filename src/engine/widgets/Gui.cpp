/*
 * Runs an immediate-mode interface in passes: each subscribed component's delegate calls the
 * control functions, which record what to draw and answer from the input gathered since the pass
 * before. `RunPass` then makes that record the last pass, which the painter draws and against
 * which new presses and wheel turns are tested. Presses travel from `BeginPress` through
 * `MovePress` to `EndPress`, leaving drags and clicks that the next pass uses or drops. All of it
 * shares one `State`. Controls are kept in pixels from the top left and flipped only for painting;
 * input is flipped on its way in.
 */
#include "engine/widgets/Gui.h"

#include "engine/base/Logger.h"
#include "engine/base/Numbers.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"
#include "engine/widgets/GlyphAtlas.h"
#include "engine/widgets/GlyphQuads.h"
#include "engine/widgets/TextLayout.h"
#include "engine/widgets/Theme.h"

#include <map>
#include <ranges>

namespace engine {
namespace {

/// After the late steps and the layout of the widgets, so that a pass sees where they ended up.
constexpr int AFTER_LAYOUT = 1000;
constexpr float LINE_SPACING = 1.3f;
constexpr float WHEEL_PIXELS = 48; ///< Of scrolling, a notch.
constexpr float SCROLLBAR_WIDTH = 6;

const Color BUTTON_FILL{0.26f, 0.26f, 0.28f, 0.92f};
const Color BUTTON_PRESSED_FILL{0.45f, 0.45f, 0.48f, 0.95f};
const Color BOX_FILL{0.08f, 0.08f, 0.1f, 0.7f};
const Color EDGE{0.62f, 0.62f, 0.66f, 1};
const Color SCROLLBAR{1, 1, 1, 0.35f};
const Color SCROLL_VIEW_FILL{0, 0, 0, 0.45f};

struct Drawer {
    Ref<Component> owner;
    Delegate<> draw;
};

struct Press {
    Vector2 start;
    Vector2 now;
};

/// A drag or a press that ended, by where it began, in pixels from the top left.
struct Gesture {
    Vector2 start;
    Vector2 end;
};

struct Wheel {
    Vector2 at;
    float notches = 0;
};

// `building` fills while a pass runs, and `lastPass` stays whole until the swap at its end.
// Presses outlive passes, as a finger may stay down for many frames; clicks, drags and wheels last
// for one.
struct State {
    std::vector<Drawer> drawers;
    std::vector<Gui::Control> lastPass;
    std::vector<Gui::Control> building;
    std::map<int, Press> presses;
    std::vector<Gesture> clicks;
    std::vector<Gesture> drags;
    std::vector<Wheel> wheels;
    std::vector<Vector2> offsets; ///< Of the scroll views that are open, the innermost last.
    // Grows and shrinks together with `offsets`, one entry for each open scroll view.
    std::vector<Rect> clips;
    Color background = Color::WHITE;
    Ref<Component> drawing;
    GuiSkin skin;
    std::shared_ptr<GlyphAtlas> atlas; ///< Of the glyphs that were painted last.
};

State& Shared()
{
    // Built on first use, so that code running before `main`, in whatever order, finds it ready.
    static State state;
    return state;
}

// Mirrors the height, so the same step would also turn a point from the top left back.
Vector2 FromBottomLeft(Vector2 position)
{
    return {position.x, Screen::Size().y - position.y};
}

/// The same rectangle in pixels from the bottom left, y up, where the painter works.
Rect Flipped(const Rect& area)
{
    return {area.x, Screen::Size().y - area.y - area.height, area.width, area.height};
}

// Labels and boxes are missing here, so a press on them goes through to whatever lies behind.
bool IsTaker(Gui::ControlKind kind)
{
    return kind == Gui::ControlKind::Button || kind == Gui::ControlKind::Toggle || kind == Gui::ControlKind::ScrollView;
}

TextFormat FormatOf(const GuiStyle& style)
{
    return {.font = Theme::FontNamed(style.bold ? "strong" : "body").get(),
            .size = style.fontSize,
            .anchor = style.alignment};
}

/// Records a control where the scroll views that are open put it.
Gui::Control& Record(Gui::ControlKind kind, const Rect& area, std::string_view text, const GuiStyle& style)
{
    State& state = Shared();
    const Vector2 offset = state.offsets.empty() ? Vector2(0) : state.offsets.back();
    Gui::Control control{.kind = kind,
                         .area = {area.x + offset.x, area.y + offset.y, area.width, area.height},
                         .clip = state.clips.empty() ? std::nullopt : std::optional(state.clips.back()),
                         .text = std::string(text),
                         .style = style,
                         .background = state.background,
                         .owner = state.drawing};
    // The reference holds only until the next control is recorded, since the vector may then move
    // its elements.
    return state.building.emplace_back(std::move(control));
}

/// Takes the first press that began and ended on the control.
bool TakeClick(const Gui::Control& control)
{
    // Tested against the visible part, so that a button scrolled out of its view cannot be
    // clicked.
    const Rect shown = control.Shown();
    auto& clicks = Shared().clicks;
    const auto found = std::ranges::find_if(
        clicks, [&](const Gesture& click) { return shown.Contains(click.start) && shown.Contains(click.end); });
    if (found == clicks.end())
        return false;
    // Removing the click lets it answer one control only, even where two overlap.
    clicks.erase(found);
    return true;
}

// A finger that slides off the control stops holding it, and holds it again when it comes back,
// because the start of the press is kept.
bool IsHeld(const Gui::Control& control)
{
    const Rect shown = control.Shown();
    return std::ranges::any_of(Shared().presses, [&](const auto& entry) {
        return shown.Contains(entry.second.start) && shown.Contains(entry.second.now);
    });
}

// Painting.

void AddRect(QuadBatch& batch, const Rect& area, Color color, const std::optional<ClipArea>& clip)
{
    const Rect flat = Flipped(area);
    const Quad quad = Quad::Upright(flat.Min(), flat.Max());
    batch.Add({.tint = color, .clip = clip}, {&quad, 1}, Matrix4(1));
}

void AddFrame(QuadBatch& batch, const Rect& area, Color fill, Color edge, const std::optional<ClipArea>& clip)
{
    // The edge is a full rectangle with the fill laid over it one pixel further in, so a
    // translucent fill lets some of the edge's colour through.
    AddRect(batch, area, edge, clip);
    AddRect(batch, {area.x + 1, area.y + 1, area.width - 2, area.height - 2}, fill, clip);
}

void AddText(QuadBatch& batch, const Rect& area, std::string_view text, const GuiStyle& style,
             const std::optional<ClipArea>& clip)
{
    if (text.empty())
        return;
    State& state = Shared();
    const TextLayout layout = TextLayout::Make(text, FormatOf(style));
    const float pad = style.padding;
    const Rect inner = Flipped({area.x + pad, area.y + pad, area.width - 2 * pad, area.height - 2 * pad});
    // A whole-pixel origin keeps the glyphs sharp, as `AddGlyphQuads` has already placed them on
    // pixels relative to it.
    const Vector2 origin = glm::round(AnchorPoint(inner, style.alignment));
    std::vector<Quad> glyphs;
    // The first try may find the atlas full halfway. Its quads are then thrown away, as they point
    // into the old texture, and the second try gets an empty atlas from `Current`.
    for (int tries = 0; tries < 2; ++tries) {
        glyphs.clear();
        state.atlas = GlyphAtlas::Current();
        if (AddGlyphQuads(*state.atlas, layout, 1, Vector2(1), style.textColor, glyphs))
            break;
    }
    // `clip` arrives already flipped to the bottom left, unlike `area`. The text is cut at the
    // control's own edges as well as at those of the scroll view.
    const Rect limit = clip ? Rect::FromMinMax(clip->min, clip->max) : Flipped(area);
    const Rect cut = limit.Intersection(Flipped(area));
    batch.Add({.texture = &state.atlas->GetTexture(), .clip = ClipArea{cut.Min(), cut.Max()}}, glyphs,
              glm::translate(Matrix4(1), Vector3(origin, 0)));
}

void PaintControl(QuadBatch& batch, const Gui::Control& control)
{
    using enum Gui::ControlKind;
    std::optional<ClipArea> clip;
    if (control.clip) {
        const Rect flat = Flipped(*control.clip);
        clip = ClipArea{flat.Min(), flat.Max()};
    }
    const Color tint = control.background;
    switch (control.kind) {
    case Label:
        return AddText(batch, control.area, control.text, control.style, clip);
    case Box:
        AddFrame(batch, control.area, BOX_FILL * tint, EDGE * tint, clip);
        return AddText(batch, control.area, control.text, control.style, clip);
    case Button:
        AddFrame(batch, control.area, (IsHeld(control) ? BUTTON_PRESSED_FILL : BUTTON_FILL) * tint, EDGE * tint, clip);
        return AddText(batch, control.area, control.text, control.style, clip);
    case Toggle: {
        // A toggle 30 high with a padding of 6 gets a mark of 18, and a filled square of 10 inside
        // it when on. The mark never gets smaller than 4.
        const float side = std::max(control.area.height - 2 * control.style.padding, 4.f);
        const Rect mark{control.area.x + control.style.padding, control.area.y + (control.area.height - side) / 2, side,
                        side};
        AddFrame(batch, mark, BUTTON_FILL * tint, EDGE * tint, clip);
        if (control.isOn)
            AddRect(batch, {mark.x + 4, mark.y + 4, side - 8, side - 8}, control.style.textColor, clip);
        // Starts right at the mark, since `AddText` adds the padding between the two itself.
        const Rect rest{mark.Max().x, control.area.y, control.area.Max().x - mark.Max().x, control.area.height};
        return AddText(batch, rest, control.text, control.style, clip);
    }
    case ScrollView:
        return;
    }
}

/// A scroll view darkens what lies behind it, and has a bar along its right edge where its content is taller than it.
void PaintScrollView(QuadBatch& batch, const Gui::Control& view)
{
    AddRect(batch, view.area, SCROLL_VIEW_FILL * view.background, std::nullopt);
    if (view.content.y <= view.area.height)
        return;
    // The part of the content that is visible. A view 200 high over content of 800 has a share of
    // 0.25: the bar is 50 high, and a scroll of 300 puts it 75 down. At the furthest scroll, 600,
    // it ends exactly at the bottom.
    const float share = view.area.height / view.content.y;
    const float top = view.area.y + view.scroll.y * share;
    AddRect(batch, {view.area.Max().x - SCROLLBAR_WIDTH, top, SCROLLBAR_WIDTH, view.area.height * share}, SCROLLBAR,
            std::nullopt);
}

void Paint(QuadBatch& batch)
{
    // The order of recording is the order of painting. A scroll view is recorded before its
    // content, so its shade lies behind it.
    for (const Gui::Control& control : Shared().lastPass) {
        if (control.kind == Gui::ControlKind::ScrollView)
            PaintScrollView(batch, control);
        else
            PaintControl(batch, control);
    }
}

// The comma expression is there for its side effect: the painter is registered when the program
// initialises its statics.
[[maybe_unused]] const bool painterSet = (ScreenOverlay::SetPainter(Paint), true);
const FrameHook passEveryFrame(Phase::AfterLateUpdate, Gui::RunPass, AFTER_LAYOUT);

} // namespace

Rect Gui::Control::Shown() const
{
    const Rect onScreen = area.Intersection(Rect::FromMinMax({0, 0}, Screen::Size()));
    return clip ? onScreen.Intersection(*clip) : onScreen;
}

void Gui::Subscribe(const Component& owner, Delegate<> draw)
{
    // Subscribing again replaces the former delegate, and moves the owner to the end, where its
    // controls are drawn over the others.
    Unsubscribe(owner);
    Shared().drawers.push_back({Ref<Component>(const_cast<Component*>(&owner)), std::move(draw)});
}

void Gui::Unsubscribe(const Component& owner)
{
    std::erase_if(Shared().drawers, [&](const Drawer& drawer) { return drawer.owner.Get() == &owner; });
}

GuiSkin& Gui::Skin()
{
    return Shared().skin;
}

Color Gui::BackgroundColor()
{
    return Shared().background;
}

void Gui::SetBackgroundColor(Color color)
{
    Shared().background = color;
}

void Gui::Label(const Rect& area, std::string_view text, const GuiStyle& style)
{
    Record(ControlKind::Label, area, text, style);
}

void Gui::Box(const Rect& area, std::string_view text, const GuiStyle& style)
{
    Record(ControlKind::Box, area, text, style);
}

bool Gui::Button(const Rect& area, std::string_view text, const GuiStyle& style)
{
    return TakeClick(Record(ControlKind::Button, area, text, style));
}

bool Gui::Toggle(const Rect& area, bool on, std::string_view text, const GuiStyle& style)
{
    Control& control = Record(ControlKind::Toggle, area, text, style);
    // The state is settled before it is recorded, so the mark that is painted after this pass
    // already shows the tap.
    if (TakeClick(control))
        on = !on;
    control.isOn = on;
    return on;
}

Vector2 Gui::Measure(std::string_view text, const GuiStyle& style)
{
    const float width = text.empty() ? 0 : TextLayout::Make(text, FormatOf(style)).area.width;
    return {std::ceil(width) + 2 * style.padding, LineHeight(style)};
}

// A font size of 16 with a padding of 6 gives 33: 20.8 rounded up to 21, and 12 of padding.
float Gui::LineHeight(const GuiStyle& style)
{
    return std::ceil(style.fontSize * LINE_SPACING) + 2 * style.padding;
}

Vector2 Gui::BeginScrollView(const Rect& area, Vector2 scroll, Vector2 content)
{
    State& state = Shared();
    Control& view = Record(ControlKind::ScrollView, area, {}, {});
    const Rect shown = view.Shown();
    // Each drag is one step of a moving finger, so the steps add up. Content follows the finger:
    // 30 pixels upwards raise the scroll by 30. A step counts only if it began inside the visible
    // part of the view.
    for (const Gesture& drag : state.drags) {
        if (shown.Contains(drag.start))
            scroll -= drag.end - drag.start;
    }
    for (const Wheel& wheel : state.wheels) {
        if (shown.Contains(wheel.at))
            scroll.y -= wheel.notches * WHEEL_PIXELS;
    }
    // Content smaller than the view stays at 0; content of 500 in a view of 200 scrolls up to 300.
    scroll = glm::clamp(scroll, Vector2(0), glm::max(content - area.Size(), Vector2(0)));

    view.scroll = scroll;
    view.content = content;
    // `Shown` has already cut this with the clip of the view around it, so nested views can only
    // narrow the window.
    state.clips.push_back(shown);
    // The recorded area includes the offset of the outer view, so nested offsets add up. In a view
    // at (10, 100) scrolled down by 30, a control at (0, 50) lands at (10, 120).
    state.offsets.push_back(view.area.Min() - scroll);
    return scroll;
}

void Gui::EndScrollView()
{
    State& state = Shared();
    // Popping an empty vector would be undefined behaviour, so an unmatched end is reported
    // instead.
    if (state.offsets.empty())
        throw std::logic_error("a scroll view ends that did not begin");
    state.offsets.pop_back();
    state.clips.pop_back();
}

const std::vector<Gui::Control>& Gui::LastPass()
{
    return Shared().lastPass;
}

std::optional<Gui::Control> Gui::TakerAt(Vector2 point)
{
    const auto& controls = Shared().lastPass;
    // The last drawn is on top.
    for (const Control& control : std::views::reverse(controls)) {
        if (IsTaker(control.kind) && control.Shown().Contains(point))
            return control;
    }
    return std::nullopt;
}

bool Gui::BeginPress(int finger, Vector2 position)
{
    const Vector2 point = FromBottomLeft(position);
    // Judged by the last pass, which is what the player sees. A refused press is not stored, so
    // later moves and the release of that finger do nothing here.
    if (!TakerAt(point))
        return false;
    Shared().presses[finger] = {point, point};
    return true;
}

void Gui::MovePress(int finger, Vector2 position)
{
    State& state = Shared();
    const auto found = state.presses.find(finger);
    if (found == state.presses.end())
        return;
    const Vector2 point = FromBottomLeft(position);
    // Remembers only the step since the last move, and none for a finger that rests; `start` stays
    // where the press began, for the click test.
    if (point != found->second.now)
        state.drags.push_back({found->second.now, point});
    found->second.now = point;
}

void Gui::EndPress(int finger, bool click)
{
    // Extracting ends the press in any case and gives an empty node for an unknown finger. Without
    // `click` the press leaves nothing behind.
    const auto entry = Shared().presses.extract(finger);
    if (entry && click)
        Shared().clicks.push_back({entry.mapped().start, entry.mapped().now});
}

bool Gui::TurnWheel(Vector2 position, float notches)
{
    const Vector2 point = FromBottomLeft(position);
    // Buttons and toggles take the wheel too, though only a scroll view under the point moves by
    // it.
    const std::optional<Control> taker = TakerAt(point);
    if (!taker)
        return false;
    Shared().wheels.push_back({point, notches});
    return true;
}

void Gui::RunPass()
{
    State& state = Shared();
    state.building.clear();
    std::erase_if(state.drawers, [](const Drawer& drawer) { return !drawer.owner; });
    // A copy, because a drawer may subscribe or unsubscribe components while the loop runs. One
    // that is removed during the pass may therefore still draw in it.
    const std::vector<Drawer> drawers = state.drawers;
    for (const Drawer& drawer : drawers) {
        // Checked again for each drawer, since one that ran earlier in this pass may have
        // destroyed or disabled the owner.
        if (!drawer.owner || !drawer.owner->IsActiveAndEnabled())
            continue;
        state.background = Color::WHITE;
        state.drawing = drawer.owner;
        Guarded(drawer.owner.Get(), [&] { drawer.draw(); });
        // A drawer that threw inside a scroll view leaves it open.
        state.offsets.clear();
        state.clips.clear();
    }
    state.drawing = nullptr;
    state.background = Color::WHITE;
    std::swap(state.lastPass, state.building);
    // Input that no control took is dropped here, so that it cannot set off a control that appears
    // in a later pass.
    state.clicks.clear();
    state.drags.clear();
    state.wheels.clear();
}

// The column.

Rect Gui::Column::Place(Vector2 size, Options options)
{
    const float width = options.stretch ? area.width : std::max(size.x, options.minWidth);
    const Rect placed{next.x, next.y, width, size.y};
    next.y += size.y;
    // Follows placed controls only; `Space` moves `next` but not the reach, so a gap after the
    // last control does not count.
    reach = glm::max(reach, placed.Max());
    return placed;
}

bool Gui::Column::Button(std::string_view text, Options options, const GuiStyle& style)
{
    return Gui::Button(Place(Measure(text, style), options), text, style);
}

void Gui::Column::Label(std::string_view text, Options options, const GuiStyle& style)
{
    Gui::Label(Place(Measure(text, style), options), text, style);
}

Vector2 Gui::Column::BeginScrollView(Vector2 scroll, Vector2 content)
{
    // Takes all that is left of the column, and has no height once the controls above have used it
    // up.
    const Rect view{next.x, next.y, area.Max().x - next.x, std::max(area.Max().y - next.y, 0.f)};
    next.y = view.Max().y;
    reach = glm::max(reach, view.Max());
    // Starts at the origin because `Record` adds the view's place and scroll to each control
    // inside. `Inner` may be used only until `EndScrollView` destroys this column.
    inner = std::make_unique<Column>(Rect{0, 0, view.width, content.y});
    return Gui::BeginScrollView(view, scroll, content);
}

void Gui::Column::EndScrollView()
{
    Gui::EndScrollView();
    inner.reset();
}

} // namespace engine
