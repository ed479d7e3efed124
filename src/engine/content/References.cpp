/*
 * Turns the text of a reference in content into an object, a component or the target of a method.
 * `Resolve` searches from `referrer`, the object of the innermost living `ReferenceScope`; without
 * one, the path names a template. `ReadReference` and the reader of `MethodLink` share that search
 * and differ in the picker they pass, which decides what in an object counts as a match.
 */
#include "engine/base/TypeName.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/content/TreeBuilder.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {
namespace {

SceneObject* referrer = nullptr;

using Picker = std::function<Tracked*(SceneObject&)>;

/// A path that starts with "." or "..", and so leaves nothing to search for.
SceneObject* FollowExactly(SceneObject* from, std::string_view path)
{
    // Each round takes off one leading step: `../Shop/Panel` moves to the parent and leaves
    // `Shop/Panel` for `Find`. Climbing past the root gives null.
    while (from && path.starts_with('.')) {
        const std::size_t slash = path.find('/');
        if (path.starts_with(".."))
            from = from->Parent().Get();
        path = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    }
    return from && !path.empty() ? from->Find(path).Get() : from;
}

/// The one fitting object in a subtree whose path ends in the node's text. A direct child's path comes first.
Tracked* SearchWithin(SceneObject& top, const ContentNode& node, std::string_view path, const Picker& pick)
{
    if (const Ref<SceneObject> direct = top.Find(path); direct && pick(*direct))
        return pick(*direct);

    Tracked* found = nullptr;
    // The walk goes on after a match, because a second one makes the path ambiguous and must fail.
    top.Walk([&](SceneObject& object) {
        Tracked* const candidate = object.PathEndsWith(path) ? pick(object) : nullptr;
        if (candidate && found)
            node.Fail(fmt::format("'{}' could be {} or {}", path, found->LogName(), candidate->LogName()));
        found = candidate ? candidate : found;
        return true;
    });
    return found;
}

Tracked* Resolve(const ContentNode& node, std::string_view path, const Picker& pick)
{
    if (path.starts_with('/') || !referrer) {
        const Ref<SceneObject> root = Resources::LoadTemplate(path.substr(path.starts_with('/') ? 1 : 0));
        return root ? pick(*root) : nullptr;
    }
    if (path.starts_with('.')) {
        SceneObject* const object = FollowExactly(referrer, path);
        return object ? pick(*object) : nullptr;
    }
    // The nearest enclosing subtree with a match wins, so an equal name further out is no
    // ambiguity.
    for (Ref<SceneObject> top = referrer; top; top = top->Parent()) {
        if (Tracked* found = SearchWithin(*top, node, path, pick))
            return found;
    }
    return nullptr;
}

SceneObject* IfHasMethod(SceneObject& object, std::string_view method)
{
    const auto hasIt = [&](const auto& component) { return component->HasMethod(method); };
    return std::ranges::any_of(object.Components(), hasIt) ? &object : nullptr;
}

} // namespace

// Scopes nest: a template loaded while another's fields are read sets its own referrer, and the
// destructor brings back the outer one.
ReferenceScope::ReferenceScope(SceneObject* object) : outer(std::exchange(referrer, object)) {}

ReferenceScope::~ReferenceScope()
{
    referrer = outer;
}

Tracked& ReadReference(const ContentNode& node, const std::type_info& type, bool (*fits)(Tracked&))
{
    Tracked* const found = Resolve(node, node.Scalar(), [&](SceneObject& object) -> Tracked* {
        // The object itself comes first, then the first of its components that fits.
        if (fits(object))
            return &object;
        const auto component = std::ranges::find_if(object.Components(), [&](auto& each) { return fits(*each); });
        return component == object.Components().end() ? nullptr : component->get();
    });
    if (!found)
        node.Fail(fmt::format("there is no {} at '{}'", TypeName(type), node.Scalar()));
    return *found;
}

void FieldType<MethodLink>::Read(MethodLink& field, const ContentNode& node)
{
    const std::string_view text = node.Scalar();
    // `Shop/Panel.OnBuy` splits at the last dot into `Shop/Panel` and `OnBuy`. Without a dot,
    // `npos + 1` wraps to 0, and the whole text is the method.
    const std::size_t dot = text.rfind('.');
    field.method = text.substr(dot + 1);
    field.target = nullptr;

    if (dot != std::string_view::npos) {
        const auto pick = [&](SceneObject& object) { return IfHasMethod(object, field.method); };
        // The cast holds because this picker returns nothing but a `SceneObject`.
        field.target = static_cast<SceneObject*>(Resolve(node, text.substr(0, dot), pick));
    } else {
        for (Ref<SceneObject> object = referrer; object && !field.target; object = object->Parent())
            field.target = IfHasMethod(*object, field.method);
    }
    if (!field.target)
        node.Fail(fmt::format("no component has the method '{}'", text));
}

void FieldType<MethodLink>::Copy(MethodLink& field, const MethodLink& original, const TreeCopy& copy)
{
    field.method = original.method;
    // A target within the copied tree becomes its twin; one outside it stays the same object.
    FieldType<Ref<SceneObject>>::Copy(field.target, original.target, copy);
}

} // namespace engine
