/*
 * Finds the elements of a document by style class and shows or hides them by rules. A class change
 * makes every element at or below the changed one judge its rules again, and only then raises
 * `classesChanged`. Whether an element's object is active is decided in `Refresh` alone, which
 * joins the displayed flag with the rules. A document copies its layout template below its own
 * object when enabled, and searches that copy.
 */
#include "engine/widgets/Element.h"

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"

#include <algorithm>

namespace engine {

REGISTER_COMPONENT(Element);
REGISTER_COMPONENT(Document);

namespace {

constexpr float DISABLED_ALPHA = 0.45f;

bool Carries(const std::vector<std::string>& classes, std::string_view name)
{
    return std::ranges::find(classes, name) != classes.end();
}

/// Whether the element or one above it carries the class.
bool CarriedAbove(const SceneObject& object, std::string_view name)
{
    // The search starts at the object itself and ends after the topmost parent. The cast only
    // serves to hold the object in a `Ref`; nothing is changed through it.
    for (Ref<SceneObject> at = &const_cast<SceneObject&>(object); at; at = at->Parent()) {
        if (const Ref<Element> element = at->Get<Element>(); element && element->ClassListContains(name))
            return true;
    }
    return false;
}

} // namespace

void Element::Describe(Fields& field)
{
    field("classes", classes);
    field("hideWhen", hideWhen);
    field("showWhen", showWhen);
    field("displayed", isDisplayed);
}

void Element::OnWake()
{
    Refresh();
}

bool Element::ClassListContains(std::string_view name) const
{
    return Carries(classes, name);
}

void Element::AddToClassList(std::string_view name)
{
    // Adding a class again leaves no duplicate, and neither refreshes the elements nor raises the
    // event.
    if (ClassListContains(name))
        return;
    classes.emplace_back(name);
    RefreshBelow();
}

void Element::RemoveFromClassList(std::string_view name)
{
    const auto found = std::ranges::find(classes, name);
    if (found == classes.end())
        return;
    classes.erase(found);
    RefreshBelow();
}

void Element::ClearClassList()
{
    if (classes.empty())
        return;
    classes.clear();
    RefreshBelow();
}

void Element::SetDisplayed(bool displayed)
{
    isDisplayed = displayed;
    Refresh();
}

void Element::SetElementEnabled(bool enabled)
{
    if (isEnabled == enabled)
        return;
    isEnabled = enabled;
    ShowEnabled();
}

void Element::ShowEnabled()
{
    // Returning true keeps the walk going, so the touchables of nested elements are switched as
    // well.
    Object().Walk([this](SceneObject& object) {
        if (const Ref<Touchable> item = object.Get<Touchable>())
            item->SetEnabled(isEnabled);
        return true;
    });
    // Only the element's own sprite is greyed; sprites on objects below it keep the alpha they
    // have.
    if (const Ref<Sprite> sprite = Object().Get<Sprite>())
        sprite->SetAlpha(isEnabled ? 1.f : DISABLED_ALPHA);
}

bool Element::RulesAllow() const
{
    const auto above = [this](const std::string& name) { return CarriedAbove(Object(), name); };
    // One match in `hideWhen` hides the element whatever `showWhen` says. Of several `showWhen`
    // classes one is enough, and an empty list asks for nothing.
    return std::ranges::none_of(hideWhen, above) && (showWhen.empty() || std::ranges::any_of(showWhen, above));
}

void Element::Refresh()
{
    Object().SetActive(isDisplayed && RulesAllow());
}

void Element::RefreshBelow()
{
    // The elements are all collected before the first is refreshed, so no object is switched on or
    // off in the middle of the walk.
    for (const Ref<Element>& element : All(Object()))
        element->Refresh();
    classesChanged(this);
}

Ref<Element> Element::Q(const SceneObject& root, std::string_view name)
{
    Ref<Element> found;
    root.Walk([&](SceneObject& object) {
        if (const Ref<Element> element = object.Get<Element>(); element && element->ClassListContains(name))
            found = element;
        // Ends the search at the first match, before a later one could replace it.
        return !found;
    });
    return found;
}

std::vector<Ref<Element>> Element::All(const SceneObject& root)
{
    std::vector<Ref<Element>> elements;
    root.Walk([&](SceneObject& object) {
        if (const Ref<Element> element = object.Get<Element>())
            elements.push_back(element);
        return true;
    });
    return elements;
}

Ref<SceneObject> Element::AddTemplate(std::string_view path)
{
    const Ref<SceneObject> original = Resources::LoadTemplate(path);
    const Ref<SceneObject> copy = original->Copy({.parent = &Object()});
    copy->SetName(original->Name());
    return copy;
}

void Element::SetBackground(std::string_view picture)
{
    if (const Ref<Sprite> sprite = Object().Get<Sprite>())
        sprite->SetPicture(picture);
}

void Element::SetPercentWidth(float percent)
{
    if (const Ref<Sprite> sprite = Object().Get<Sprite>()) {
        sprite->SetFillDirection(FillDirection::Right);
        // 50 fills half the sprite, while 130 is cut to a full one and -5 to an empty one.
        sprite->SetFillAmount(std::clamp(percent / 100.f, 0.f, 1.f));
    }
}

// The document.

void Document::Describe(Fields& field)
{
    field.Required("layout", layout);
}

void Document::OnEnable()
{
    // The old copy goes before the new one is made, so changes made to its objects do not carry
    // over.
    if (root)
        root->DestroyNow();
    const Ref<SceneObject> original = Resources::LoadTemplate(layout);
    root = original->Copy({.parent = &Object()});
    root->SetName(original->Name());
    // Raised last, when `root` already holds the new copy and handlers can search it.
    rebuilt(this);
}

Ref<Element> Document::Q(std::string_view name) const
{
    // Null until the first enable has made a copy.
    return root ? Element::Q(*root, name) : nullptr;
}

} // namespace engine
