/*
 * Routes button clicks to listeners by the name of the clicked object, and offers helpers for
 * scrolling and for finding child objects. Listeners are stored in the maps of the one controller
 * that woke first, and the static methods reach them through `instance`. Renaming a button's
 * object therefore cuts it off from its listeners without any error.
 */
#include "game/hangar/GUIController.h"

#include "engine/base/TypeName.h"
#include "engine/content/Fields.h"
#include "engine/tween/Tweened.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/ScrollArea.h"
#include "game/core/logging/DT.h"
#include "game/hangar/HangarController.h"

#include <cmath>

REGISTER_COMPONENT(GUIController);

namespace {

constexpr float GLIDE_SECONDS = 0.3f;
constexpr float ARRIVED = 0.01f;

} // namespace

void GUIController::Describe(Fields& field)
{
    field.Method(BIND(ButtonClick));
    field.Method(BIND(ButtonClickUIItem));
}

void GUIController::OnWake()
{
    // The first controller stays and a later one removes itself, so the listeners already
    // registered are kept.
    if (instance)
        Destroy();
    else
        instance = this;
}

void GUIController::OnStart()
{
    const Ref<HangarController> hangar = HangarController::Instance();
    if (hangar && hangar->GuiCamera2D())
        halfScreenWidth = InterfaceCamera::NATIVE_SIZE.x * 0.5f;
}

void GUIController::ButtonClick(const Ref<Touchable>& item)
{
    const std::string name = item->Object().Name();
    // Looks the name up with `find`, since `[]` would add an empty entry for a button nobody
    // listens to. Going through `instance` makes a click that arrives at a duplicate controller
    // reach the registered listeners too.
    if (const auto handlers = instance->buttonClicks.find(name); handlers != instance->buttonClicks.end())
        handlers->second(name);
}

void GUIController::ButtonClickUIItem(const Ref<Touchable>& item)
{
    const std::string name = item->Object().Name();
    if (const auto handlers = instance->buttonClicksUIItem.find(name); handlers != instance->buttonClicksUIItem.end())
        handlers->second(name, item);
}

void GUIController::ListenButtonClick(const std::string& name, Delegate<std::string> handler)
{
    instance->buttonClicks[name] += std::move(handler);
}

void GUIController::ListenButtonClickUIItem(const std::string& name, Delegate<std::string, Ref<Touchable>> handler)
{
    instance->buttonClicksUIItem[name] += std::move(handler);
}

void GUIController::RemoveButtonClickListener(const std::string& name, const Delegate<std::string>& handler)
{
    // Does nothing without a controller or for an unknown name, so a listener may call it without
    // checking either.
    if (instance && instance->buttonClicks.contains(name))
        instance->buttonClicks[name] -= handler;
}

float GUIController::ScrollPanel(const Ref<ScrollArea>& area, float position)
{
    // A negative position means that there is nothing to do, and it comes back unchanged for the
    // next frame.
    if (position < 0)
        return position;
    // A jump to the middle is passed as 2.5: the 2 is taken off and 0.5 is set at once. The
    // position returned no longer carries the 2, so a repeat of it would glide.
    if (position >= SCROLL_JUMP) {
        position -= SCROLL_JUMP;
        area->SetValue(position);
    } else {
        Tweened(area, &ScrollArea::Value, &ScrollArea::SetValue).To(position, GLIDE_SECONDS);
    }
    // Gives the target back until the area is within 0.01 of it, then -1, which ends the caller's
    // repetition. For a target of 0.5, a value of 0.495 counts as arrived.
    return std::abs(area->Value() - position) <= ARRIVED ? NOTHING_TO_SCROLL : position;
}

Ref<SceneObject> GUIController::CheckReferentObject(const SceneObject& parent, std::string_view path,
                                                    const Ref<SceneObject>& current)
{
    const Ref<SceneObject> found = current ? current : parent.Find(path);
    if (!found)
        DT::LogError("\"{0}\" not found!", path);
    return found;
}

std::vector<Ref<SceneObject>> GUIController::CheckReferentObject(const SceneObject& parent,
                                                                 const std::vector<std::string>& paths,
                                                                 std::optional<std::vector<Ref<SceneObject>>> current)
{
    // Any list that is set is returned as it is, even an empty one; only `nullopt` starts the
    // search.
    if (current)
        return *current;
    std::vector<Ref<SceneObject>> found;
    for (const std::string& path : paths) {
        // A missing child is logged and left out, so the result can be shorter than `paths` and
        // its indices need not match.
        if (const Ref<SceneObject> child = CheckReferentObject(parent, path, nullptr))
            found.push_back(child);
    }
    return found;
}

void GUIController::LogMissingComponent(const std::type_info& type, std::string_view path)
{
    DT::LogError("Cannot find component \"{0}\" in \"{1}\"!", TypeName(type), path);
}
