/*
 * Searches, sorts and moves objects in the scene tree. Most searches gather the whole subtree into
 * a list with GetAllChildrenRecursively and then strike out what does not match, while the upward
 * ones follow the parents until there are none. The setters read a position or a set of angles,
 * replace one component through Vector3Extensions and write the whole vector back.
 */
#include "game/core/extensions/TransformExtensions.h"

#include "engine/base/Text.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/core/tools/HierarchyTools.h"

namespace TransformExtensions {
namespace {

void AddToSortingOrder(const Ref<Widget>& widget, int orderToAdd)
{
    if (widget)
        widget->SetSortingOrder(widget->SortingOrder() + orderToAdd);
}

} // namespace

void DestroyChildren(const Node& source)
{
    for (const Node& child : source->Children())
        child->Destroy();
}

// The root is changed along with its descendants, and a null root does nothing. The amounts add up
// over calls, so a call with the negated order undoes an earlier one with the same flags.
void AddToSortingOrderRecursively(const Node& root, int orderToAdd, bool changeSprites, bool changeLabels,
                                  bool changeBoxColliders)
{
    if (!root)
        return;
    for (const Node& node : GetAllChildrenRecursively(root)) {
        if (changeSprites)
            AddToSortingOrder(node->Get<Sprite>(), orderToAdd);
        if (changeLabels)
            AddToSortingOrder(node->Get<Label>(), orderToAdd);
        // Colliders have no drawing order here, so the same number is added to the centre's z: an
        // order of 5 moves a centre at z 1 to z 6.
        if (const auto box = node->Get<BoxCollider>(); box && changeBoxColliders)
            box->SetCenter(Vector3Extensions::AddZ(box->Center(), static_cast<float>(orderToAdd)));
    }
}

std::vector<Node> GetAllChildrenRecursively(const Node& root)
{
    std::vector<Node> subtree;
    // The comma makes the callback return true after every object, which keeps the walk going to
    // the end of the subtree.
    root->Walk([&](SceneObject& object) { return subtree.push_back(&object), true; });
    return subtree;
}

std::vector<Node> GetAllParentsRecursively(const Node& node)
{
    std::vector<Node> parents;
    // The walk starts at the parent, so the node itself is left out and an object without a parent
    // gives an empty list.
    for (Node parent = node->Parent(); parent; parent = parent->Parent())
        parents.push_back(parent);
    return parents;
}

Node FindInHierarchy(const Node& root, std::string_view name)
{
    return MiscToolsCommon::FindInHierarhy(root, name);
}

std::vector<Node> FindChildsInHierarchy(const Node& root, std::string_view name)
{
    // The list begins with the root, so the root is among the results when its own name matches.
    std::vector<Node> found = GetAllChildrenRecursively(root);
    std::erase_if(found, [&](const Node& node) { return node->Name() != name; });
    return found;
}

std::vector<Node> FindChildsInHierarchyContains(const Node& root, std::string_view pattern)
{
    std::vector<Node> found = GetAllChildrenRecursively(root);
    std::erase_if(found, [&](const Node& node) { return !Text::Contains(node->Name(), pattern); });
    return found;
}

Node FindInParents(const Node& node, std::string_view name)
{
    // The node's own name is not tested. Null comes back when no ancestor has the name.
    Node parent = node->Parent();
    while (parent && parent->Name() != name)
        parent = parent->Parent();
    return parent;
}

void SortRecursively(const Node& root, bool byFolding, bool ascending)
{
    // The sort works on a separate list, and the tree changes only when the indices are written
    // below. Being stable, it keeps children with equal names in their present order.
    std::vector<Node> children = root->Children();
    std::ranges::stable_sort(children, [&](const Node& a, const Node& b) {
        // This test comes before the direction is applied, so objects with children lead in
        // descending order too. With a and c childless and b a parent, descending order gives b,
        // c, a.
        if (byFolding && (a->ChildCount() > 0) != (b->ChildCount() > 0))
            return a->ChildCount() > 0;
        const int order = Text::CompareAlphabetically(a->Name(), b->Name());
        return ascending ? order < 0 : order > 0;
    });
    // Places are filled from the front, so moving a later child does not disturb those already
    // placed.
    for (int i = 0; i < CountOf(children); ++i) {
        children[i]->SetSiblingIndex(i);
        SortRecursively(children[i], byFolding, ascending);
    }
}

// Only children are compared with the excluded names, so the starting root is kept whatever it is
// called. An excluded child takes its whole branch with it: if A holds B and D, and B holds C,
// excluding b leaves A and D.
std::vector<Node> GetSubtreeExcept(const Node& root, const std::vector<std::string>& excludedElements)
{
    std::vector<Node> subtree{root};
    for (const Node& child : root->Children()) {
        const auto namesChild = [&](const std::string& name) { return Text::EqualsIgnoringCase(name, child->Name()); };
        if (std::ranges::none_of(excludedElements, namesChild))
            std::ranges::copy(GetSubtreeExcept(child, excludedElements), std::back_inserter(subtree));
    }
    return subtree;
}

// The position setters without Local in their names and the angle setters return the source so
// that calls can be chained; the local ones return nothing.
Node SetX(const Node& source, float value)
{
    source->SetPosition(Vector3Extensions::SetX(source->Position(), value));
    return source;
}

Node SetY(const Node& source, float value)
{
    source->SetPosition(Vector3Extensions::SetY(source->Position(), value));
    return source;
}

Node SetZ(const Node& source, float value)
{
    source->SetPosition(Vector3Extensions::SetZ(source->Position(), value));
    return source;
}

void SetLocalX(const Node& source, float value)
{
    source->SetLocalPosition(Vector3Extensions::SetX(source->LocalPosition(), value));
}

void SetLocalY(const Node& source, float value)
{
    source->SetLocalPosition(Vector3Extensions::SetY(source->LocalPosition(), value));
}

void SetLocalZ(const Node& source, float value)
{
    source->SetLocalPosition(Vector3Extensions::SetZ(source->LocalPosition(), value));
}

Node SetEulerAngleX(const Node& source, float value)
{
    source->SetEulerAngles(Vector3Extensions::SetX(source->EulerAngles(), value));
    return source;
}

Node SetEulerAngleY(const Node& source, float value)
{
    source->SetEulerAngles(Vector3Extensions::SetY(source->EulerAngles(), value));
    return source;
}

Node SetEulerAngleZ(const Node& source, float value)
{
    source->SetEulerAngles(Vector3Extensions::SetZ(source->EulerAngles(), value));
    return source;
}

// A negative multiplier gives a point behind the object.
Vector3 GetForwardPosition(const Node& node, float multiplier)
{
    return node->Position() + node->Forward() * multiplier;
}

Quaternion GetLookRotation(const Node& node, Vector3 targetPosition, Vector3Extensions::Axis axes)
{
    const Vector3 looking = EulerAngles(LookRotation(targetPosition - node->Position()));
    // Just the chosen angle comes from the look rotation; the other two stay as the object has
    // them. With angles (10, 20, 0), a look rotation of (30, 90, 0) and axis Y, the result is
    // built from (10, 90, 0).
    return Euler(Vector3Extensions::SetAxes(node->EulerAngles(), axes, looking[Vector3Extensions::IndexOf(axes)]));
}

Quaternion GetLookRotation(const Node& node, const Node& target, Vector3Extensions::Axis axes)
{
    return GetLookRotation(node, target->Position(), axes);
}

} // namespace TransformExtensions
