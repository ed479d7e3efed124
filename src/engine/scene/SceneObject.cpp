/*
 * Keeps the tree of objects: ownership, sibling order and membership in the scene. A parent's
 * children list owns an object, or for a root one of Lifecycle's lists, chosen by inScene; plain
 * parent pointers lead back up. A move unlinks the object, hands the new scene flag and poser down
 * its subtree, links it again and then tells watching components. Injection, waking and
 * destruction are left to Lifecycle.
 */
#include "engine/scene/SceneObject.h"

#include "engine/async/Scheduler.h"
#include "engine/base/Logger.h"
#include "engine/base/TypeName.h"
#include "engine/content/ComponentType.h"
#include "engine/content/TreeCopy.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent)
{
    SceneObject* const object = new SceneObject(std::move(name));
    object->parent = parent.Get();
    object->inScene = !parent || parent->inScene;
    object->activeInScene = !parent || parent->activeInScene;
    object->poser = parent ? parent->poser : nullptr;
    // Siblings picks the list by parent and inScene, so both are set first.
    object->Siblings().emplace_back(object);
    return object;
}

Ref<SceneObject> SceneObject::CreateOutsideScene(std::string name)
{
    return Lifecycle::Roots(false).emplace_back(new SceneObject(std::move(name))).get();
}

void SceneObject::EnterScene(const Placement& placement)
{
    if (inScene)
        throw std::logic_error(fmt::format("{} is in the scene already", Path()));
    if (placement.parent && placement.parent->IsWithin(*this))
        throw std::invalid_argument(fmt::format("{} cannot become a part of itself", Path()));

    // The true holds only for a root: under a parent outside the scene the tree stays outside and
    // is not introduced below. The move precedes the pose because SetPosition and SetRotation
    // convert world values through the new parent.
    MoveUnder(placement.parent.Get(), true);
    if (placement.position)
        SetPosition(*placement.position);
    if (placement.rotation)
        SetRotation(*placement.rotation);
    if (inScene)
        Lifecycle::Introduce(std::array{this});
}

void SceneObject::EnterScene(const std::vector<Ref<SceneObject>>& trees, const std::function<void()>& beforeInjection)
{
    std::vector<SceneObject*> entering;
    for (const Ref<SceneObject>& tree : trees) {
        tree->MoveUnder(nullptr, true);
        entering.push_back(tree.Get());
    }
    beforeInjection();
    Lifecycle::Introduce(entering);
}

Ref<SceneObject> SceneObject::Copy(const Placement& placement) const
{
    // Nothing wakes while the copy is outside the scene, so its components first run with their
    // final parent and pose.
    const Ref<SceneObject> copy = CopyOutsideScene();
    copy->EnterScene(placement);
    return copy;
}

Ref<SceneObject> SceneObject::CopyOutsideScene() const
{
    const Ref<SceneObject> copy = TreeCopy::Of(*this);
    copy->name += "(Clone)";
    return copy;
}

void SceneObject::Destroy()
{
    Lifecycle::DestroyLater(*this);
}

void SceneObject::DestroyAfter(float seconds)
{
    if (seconds <= 0)
        return Destroy();
    Scheduler::AtGameTime(Time::PreciseNow() + seconds, Delegate<>(BIND(Destroy)));
}

void SceneObject::DestroyNow()
{
    Lifecycle::DestroyNow(std::array{this});
}

void SceneObject::KeepAcrossScenes()
{
    if (parent)
        Logger::Warning("Only a root object can be kept across scenes", this);
    else
        kept = true;
}

bool SceneObject::IsKeptAcrossScenes() const
{
    return Root()->kept;
}

std::string SceneObject::Path() const
{
    return parent ? fmt::format("{}/{}", parent->Path(), name) : name;
}

// Matches from the last name upwards. For Hangar/TopPanel/Fuel, the tail "TopPanel/Fuel" loses
// "Fuel" and the slash, and the parent then uses up "TopPanel". "Panel/Fuel" fails there, since
// "Panel" does not end with the whole name.
bool SceneObject::PathEndsWith(std::string_view tail) const
{
    if (!tail.ends_with(name))
        return false;
    tail.remove_suffix(name.size());
    return tail.empty() || (tail.ends_with('/') && parent && parent->PathEndsWith(tail.substr(0, tail.size() - 1)));
}

void SceneObject::SetLayer(int value)
{
    if (value < 0 || value >= Layers::COUNT)
        return Logger::Error(fmt::format("There is no layer {}", value), this);
    if (std::exchange(layer, value) != value)
        AnnounceRearranged();
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(activeSelf, active) != active)
        Lifecycle::Refresh(*this);
}

Ref<SceneObject> SceneObject::Root() const
{
    return parent ? parent->Root() : const_cast<SceneObject*>(this);
}

void SceneObject::SetParent(const Ref<SceneObject>& newParent, Keep keep)
{
    if (newParent == parent || ending)
        return;
    if (newParent && newParent->IsWithin(*this))
        throw std::invalid_argument(fmt::format("{} cannot become a part of itself", Path()));
    if (newParent && newParent->inScene != inScene)
        throw std::invalid_argument(fmt::format("{} cannot move between the scene and a template", Path()));

    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();

    // What leaves an object that outlives scenes goes on doing so.
    kept = !newParent && IsKeptAcrossScenes();
    MoveUnder(newParent.Get(), inScene);
    if (keep == Keep::World) {
        const Vector3 parentScale = parent ? parent->WorldScale() : Vector3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // World scale 6 under a parent scale of 2 gives a local 3. Where the parent has 0, the
            // axis keeps its local scale.
            if (parentScale[axis] != 0)
                localScale[axis] = scale[axis] / parentScale[axis];
        }
        // The scale was written directly, and SetPose returns early if the local position and
        // rotation come out unchanged, so the scale needs its own mark.
        MarkMoved();
        SetPose(position, rotation);
    }
    Lifecycle::Refresh(*this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const
{
    return ItemAt(children, index).get();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const
{
    std::vector<Ref<SceneObject>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children)
        snapshot.emplace_back(child.get());
    return snapshot;
}

int SceneObject::SiblingIndex() const
{
    const auto& siblings = Siblings();
    const auto own =
        std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& each) { return each.get() == this; });
    // The search runs from the back, so a newly appended object is found at once. The last of
    // three siblings is 3 steps from rend, which gives index 2.
    return static_cast<int>(siblings.rend() - own) - 1;
}

void SceneObject::SetSiblingIndex(int index)
{
    if (ending)
        return;
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + Clamp(index, 0, CountOf(siblings) - 1);
    // Rotating shifts the siblings in between by one and keeps their order. In A B C D, moving A
    // to 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash))
            continue;
        if (slash == std::string_view::npos)
            return child.get();
        // Siblings may share a name: if this child lacks the rest of the path, the loop goes on to
        // the next match.
        if (Ref<SceneObject> found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

bool SceneObject::Walk(const std::function<bool(SceneObject&)>& visit, Search search) const
{
    if (!visit(const_cast<SceneObject&>(*this)))
        return false;
    return std::ranges::all_of(children, [&](const auto& child) {
        // A child that is switched off counts as passed, so its subtree is skipped but its
        // siblings are still visited. The starting object is visited whatever its flag.
        return (search == Search::ActiveOnly && !child->activeSelf) || child->Walk(visit, search);
    });
}

void SceneObject::RequireRegistered(const std::type_info& component)
{
    if (!ComponentType::Find(component))
        throw std::logic_error(
            fmt::format("{0} gets no services without REGISTER_COMPONENT({0})", TypeName(component)));
}

Component& SceneObject::Add(std::unique_ptr<Component> component)
{
    Component& added = *components.emplace_back(std::move(component));
    ++componentsJoined;
    added.object = this;
    added.type = ComponentType::Find(typeid(added));
    // The owner and type are set by now, because Introduce can run the component's own code. On a
    // retired object the component is retired instead of waking.
    if (IsRetired())
        added.Retire();
    else if (inScene)
        Lifecycle::Introduce(added);
    return added;
}

bool SceneObject::CallMethod(std::string_view method, const std::vector<std::any>& arguments)
{
    bool called = false;
    // The handles are a snapshot: a method may add components, and one destroyed by an earlier
    // call is skipped.
    for (const Ref<Component>& component : GetAll<Component>()) {
        if (component)
            called |= component->CallMethod(method, arguments);
    }
    return called;
}

void SceneObject::SetPoser(Poser* value)
{
    ownPoser = value;
    // Parents are visited before children, so parent->poser is already up to date when a child
    // copies it. A descendant with its own poser keeps that.
    Walk([](SceneObject& object) {
        object.poser = object.ownPoser || !object.parent ? object.ownPoser : object.parent->poser;
        object.AnnounceRearranged();
        return true;
    });
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const
{
    return parent ? parent->children : Lifecycle::Roots(inScene);
}

std::unique_ptr<SceneObject> SceneObject::Unlink()
{
    auto& siblings = Siblings();
    const auto own = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*own);
    siblings.erase(own);
    parent = nullptr;
    return self;
}

// The order matters. Unlink finds the old list through the old parent and inScene, so it runs
// before they change, and self keeps the object alive between the lists. InheritPlace settles
// inScene before Siblings picks the new list. Components are told last, when the tree is whole
// again.
void SceneObject::MoveUnder(SceneObject* newParent, bool intoScene)
{
    std::unique_ptr<SceneObject> self = Unlink();
    parent = newParent;
    inScene = intoScene;
    InheritPlace();
    Siblings().push_back(std::move(self));
    MarkMoved();
    Walk([](SceneObject& object) { return object.AnnounceRearranged(), true; });
}

void SceneObject::InheritPlace()
{
    if (parent)
        inScene = parent->inScene;
    poser = ownPoser || !parent ? ownPoser : parent->poser;
    for (const auto& child : children)
        child->InheritPlace();
}

void SceneObject::AnnounceRearranged()
{
    // Walks by index and reads the size anew, since a handler may add components and so move the
    // vector's storage.
    for (std::size_t i = 0; watched && i < components.size(); ++i) {
        if (Component& component = *components[i]; component.watching)
            Guarded(&component, [&] { component.OnRearranged(); });
    }
}

} // namespace engine
