#pragma once

#include "game/Engine.h"
#include "game/core/extensions/Vector3Extensions.h"

#include <string>
#include <vector>

/// An object's place in the tree and in space. A subtree is the object and then its descendants, depth first, active
/// or not.
namespace TransformExtensions {

using Node = Ref<SceneObject>;

/// They go at the end of the frame, and count as children until then.
void DestroyChildren(const Node& source);

/// Moves the subtree's sprites and labels in the drawing order, and its box colliders along z.
void AddToSortingOrderRecursively(const Node& root, int orderToAdd, bool changeSprites, bool changeLabels,
                                  bool changeBoxColliders = false);

std::vector<Node> GetAllChildrenRecursively(const Node& root);

/// The nearest comes first.
std::vector<Node> GetAllParentsRecursively(const Node& node);

/// Direct children win over deeper ones.
Node FindInHierarchy(const Node& root, std::string_view name);
std::vector<Node> FindChildsInHierarchy(const Node& root, std::string_view name);
std::vector<Node> FindChildsInHierarchyContains(const Node& root, std::string_view pattern);
Node FindInParents(const Node& node, std::string_view name);

/// Orders the children of every object by name; `byFolding` puts those first that have children.
void SortRecursively(const Node& root, bool byFolding, bool ascending);

/// The subtree without the branches of those names, whose case does not count.
std::vector<Node> GetSubtreeExcept(const Node& root, const std::vector<std::string>& excludedElements);

template <class T>
std::vector<Ref<T>> GetRecursiveElementsExceptChildrenOf(const Node& root,
                                                         const std::vector<std::string>& excludedElements)
{
    std::vector<Ref<T>> found;
    for (const Node& node : GetSubtreeExcept(root, excludedElements))
        std::ranges::copy(node->GetAll<T>(), std::back_inserter(found));
    return found;
}

template <class T>
bool RemoveComponent(const Node& node)
{
    const Ref<T> component = node->Get<T>();
    if (!component)
        return false;
    component->DestroyNow();
    return true;
}

Node SetX(const Node& source, float value);
Node SetY(const Node& source, float value);
Node SetZ(const Node& source, float value);
void SetLocalX(const Node& source, float value);
void SetLocalY(const Node& source, float value);
void SetLocalZ(const Node& source, float value);
Node SetEulerAngleX(const Node& source, float value);
Node SetEulerAngleY(const Node& source, float value);
Node SetEulerAngleZ(const Node& source, float value);

Vector3 GetForwardPosition(const Node& node, float multiplier);

/// The object's rotation, turned towards the target about one axis only.
Quaternion GetLookRotation(const Node& node, Vector3 targetPosition, Vector3Extensions::Axis axes);
Quaternion GetLookRotation(const Node& node, const Node& target, Vector3Extensions::Axis axes);

} // namespace TransformExtensions
