#include "app/script/ScreenTarget.h"

#include "app/script/SceneTree.h"
#include "app/script/ScriptLine.h"
#include "engine/base/Text.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Gui.h"
#include "engine/widgets/HitBox.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Touchable.h"

namespace app {

using namespace engine;

namespace {

/// The middle, in screen pixels, of what the screen and the scroll areas leave of an object's bounds. A camera that is
/// switched off shows nothing.
std::optional<Vector2> ShownMiddle(const SceneObject& object, const Bounds& bounds)
{
    const Ref<InterfaceCamera> camera = InterfaceCamera::Of(object);
    if (!camera || !camera->IsEnabled())
        return std::nullopt;
    Rect shown = Flatten(bounds).Intersection(camera->VisibleExtents());
    if (const Ref<ScrollArea> scroller = ScrollArea::Above(object))
        shown = shown.Intersection(scroller->WindowFor(object).value_or(shown));
    return shown.IsEmpty() ? std::nullopt : std::optional(camera->PointToScreen(shown.Center()));
}

/// The objects of the labels that say just this, or failing that, of those that say it among other things.
std::vector<SceneObject*> ObjectsSaying(const std::string& text)
{
    std::vector<SceneObject*> exactly, partly;
    for (const Ref<Label>& label : Scenes::FindAll<Label>()) {
        if (IsOnShow(*label) && Text::ContainsIgnoringCase(label->PlainText(), text))
            (Text::EqualsIgnoringCase(label->PlainText(), text) ? exactly : partly).push_back(&label->Object());
    }
    return exactly.empty() ? partly : exactly;
}

std::vector<SceneObject*> Candidates(const std::string& name, bool isText)
{
    const std::vector<SceneObject*> found = isText ? ObjectsSaying(name) : ActiveObjectsAt(name);
    if (found.empty())
        throw ScriptError(isText ? fmt::format("no label shows \"{}\"", name) : name + " is hidden, or does not exist");
    return found;
}

/// The immediate-mode interface takes a press before any widget under it, as an open developer panel does.
void RequireNoControlOver(const SceneObject& aim, Vector2 point)
{
    const std::optional<Gui::Control> taker = Gui::TakerAt({point.x, static_cast<float>(Screen::Height()) - point.y});
    if (!taker)
        return;
    const std::string owner = taker->owner ? taker->owner->Object().Path() : "the immediate-mode interface";
    throw ScriptError(taker->text.empty()
                          ? fmt::format("{} is covered by what {} draws", aim.Path(), owner)
                          : fmt::format("{} is covered by \"{}\" of {}", aim.Path(), taker->text, owner));
}

/// A path stands for the object's own hit box or the first below it; a label, for the one around or beside it.
Vector2 ReachObject(SceneObject& object, bool isText)
{
    const Ref<Touchable> inside = isText ? nullptr : object.GetInChildren<Touchable>();
    SceneObject& aim = inside ? inside->Object() : object;
    const Bounds bounds = inside ? inside->GetHitBox()->WorldBounds() : AreaToWorld(aim, AreaOf(aim).value_or(Rect{}));
    const auto point = ShownMiddle(aim, bounds);
    if (!point)
        throw ScriptError(aim.Path() + " is not on the screen");

    RequireNoControlOver(aim, *point);
    const Ref<HitBox> hit = HitBox::At(*point);
    if (!hit)
        throw ScriptError(aim.Path() + " takes no touches");
    SceneObject& taker = hit->Object();
    const bool isPartOfList = aim.Get<ScrollArea>() && taker.IsWithin(aim);
    if (inside ? &taker != &aim && !isPartOfList : !aim.IsWithin(taker) && aim.Parent() != taker.Parent())
        throw ScriptError(fmt::format("{} is covered by {}", aim.Path(), taker.Path()));
    if (const Ref<Touchable> item = taker.Get<Touchable>(); !isPartOfList && (!item || !item->IsEnabled()))
        throw ScriptError(taker.Path() + (item ? " is disabled" : " takes the touch, and nothing listens there"));
    return *point;
}

/// The controls of the immediate-mode interface that say just this, or failing that, those that say it among others.
std::vector<Gui::Control> ControlsSaying(const std::string& text)
{
    std::vector<Gui::Control> exactly, partly;
    for (const Gui::Control& control : Gui::LastPass()) {
        if (!control.Shown().IsEmpty() && Text::ContainsIgnoringCase(control.text, text))
            (Text::EqualsIgnoringCase(control.text, text) ? exactly : partly).push_back(control);
    }
    return exactly.empty() ? partly : exactly;
}

/// In screen pixels from the bottom left, as a finger lands.
Vector2 MiddleOf(const Gui::Control& control)
{
    const Vector2 middle = control.Shown().Center();
    return {middle.x, static_cast<float>(Screen::Height()) - middle.y};
}

/// The immediate-mode interface lies over every widget, so a button or toggle of it that says the text is the one
/// meant. Its labels take no touches, and leave the text to the widgets.
std::optional<Vector2> ReachControl(const std::string& text)
{
    std::vector<Gui::Control> found = ControlsSaying(text);
    std::erase_if(found, [](const Gui::Control& control) {
        return control.kind != Gui::ControlKind::Button && control.kind != Gui::ControlKind::Toggle;
    });
    if (found.empty())
        return std::nullopt;
    const Gui::Control& control = found.front();
    const auto taker = Gui::TakerAt(control.Shown().Center());
    if (taker && (taker->area != control.area || taker->text != control.text))
        throw ScriptError(fmt::format("\"{}\" is covered by \"{}\"", control.text, taker->text));
    return MiddleOf(control);
}

} // namespace

bool ImmediateControlSays(std::string_view text)
{
    return std::ranges::any_of(Gui::LastPass(), [&](const Gui::Control& control) {
        return !control.Shown().IsEmpty() && Text::Contains(control.text, text);
    });
}

std::string ImmediateControlsOf(const SceneObject& object)
{
    std::string texts;
    for (const Gui::Control& control : Gui::LastPass()) {
        if (control.owner && &control.owner->Object() == &object && !control.text.empty() && !control.Shown().IsEmpty())
            texts += (texts.empty() ? "gui \"" : " \"") + Text::Replace(control.text, "\n", "\\n") + '"';
    }
    return texts;
}

ScreenTarget::ScreenTarget(ScriptLine& line) : isText(line.NextIsText()), name(line.WordOrText("a path or a text")) {}

Vector2 ScreenTarget::Reach() const
{
    if (!Pointers::IsEnabled())
        throw ScriptError("the interface's input is switched off");

    if (isText) {
        if (const auto control = ReachControl(name))
            return *control;
    }
    std::vector<std::pair<Vector2, std::string>> reached;
    std::string obstacle;
    for (SceneObject* object : Candidates(name, isText)) {
        try {
            reached.emplace_back(ReachObject(*object, isText), object->Path());
        } catch (const ScriptError& error) {
            obstacle = error.what();
        }
    }
    if (reached.empty())
        throw ScriptError(obstacle);
    for (const auto& [place, path] : reached) {
        if (HitBox::At(place) != HitBox::At(reached[0].first))
            throw ScriptError(fmt::format("'{}' could be {} or {}", name, reached[0].second, path));
    }
    return reached[0].first;
}

Vector2 ScreenTarget::Middle() const
{
    if (const std::vector<Gui::Control> controls = isText ? ControlsSaying(name) : std::vector<Gui::Control>();
        !controls.empty())
        return MiddleOf(controls.front());
    const SceneObject& object = *Candidates(name, isText).front();
    const Vector2 middle(AreaToWorld(object, AreaOf(object).value_or(Rect{})).center);
    return (middle - InterfaceCamera::VisibleExtentsFor(object).Min()) * InterfaceCamera::PixelsPerUnit();
}

std::vector<std::pair<Vector2, std::string>> ReachableWidgets()
{
    std::vector<std::pair<Vector2, std::string>> reachable;
    if (!Pointers::IsEnabled())
        return reachable;
    for (const Ref<Touchable>& widget : Scenes::FindAll<Touchable>()) {
        if (!widget->IsEnabled())
            continue;
        try {
            reachable.emplace_back(ReachObject(widget->Object(), false), widget->Object().Path());
        } catch (const ScriptError&) {
            continue; // Hidden, covered or off the screen: a player could not tap it either.
        }
    }
    return reachable;
}

bool IsOnShow(const Label& label)
{
    if (!label.IsActiveAndEnabled() || label.Alpha() <= 0)
        return false;
    const Ref<Canvas> canvas = label.Object().GetInParents<Canvas>();
    if (canvas && !canvas->Object().Get<InterfaceCamera>())
        return canvas->IsSeen();
    return ShownMiddle(label.Object(), label.WorldBounds()).has_value();
}

} // namespace app
