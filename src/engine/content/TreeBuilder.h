#pragma once

#include "engine/base/Ref.h"
#include "engine/content/ContentNode.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {

class Component;
class SceneObject;

/// While it lives, the references that are read start from this object; with null they can only name templates.
class ReferenceScope {
public:
    explicit ReferenceScope(SceneObject* object);
    ~ReferenceScope();
    ReferenceScope(const ReferenceScope&) = delete;
    ReferenceScope& operator=(const ReferenceScope&) = delete;

private:
    SceneObject* outer;
};

/// Makes objects, outside the scene, from the files that docs/content.md describes. A faulty file throws
/// `ContentError` and leaves nothing behind.
class TreeBuilder {
public:
    static bool IsScene(const ContentNode& file);
    static bool IsTemplate(const ContentNode& file);

    static std::vector<Ref<SceneObject>> BuildScene(const ContentNode& file);
    static void BuildTemplate(const ContentNode& file, SceneObject& root);
    static int ReadLayer(const ContentNode& node);

private:
    /// A component with the maps that give its fields, a used template's first. They are read when all objects exist.
    struct Pending {
        Component* component;
        std::vector<const ContentNode*> maps;
    };

    const ContentNode& Expand(const ContentNode& file, const ContentNode* arguments);
    void Build(const ContentNode& node, SceneObject& object);
    void Use(const ContentNode& node, SceneObject& object);
    void Apply(const ContentNode& entry, SceneObject& object);
    void AddComponents(const ContentNode& list, SceneObject& object);
    void AddComponent(const ContentNode& name, const ContentNode& fields, SceneObject& object);
    void AddOrChangeComponent(const ContentNode& entry, SceneObject& object);
    void AddChildren(const ContentNode& list, SceneObject& parent);
    void EditChildren(const ContentNode& map, SceneObject& parent);
    void SetLayerOfAll(SceneObject& object, int layer) const;
    void ReadFields();

    std::deque<ContentNode> madeNodes; ///< What `pending` points into.
    std::vector<std::string> filesInUse;
    std::vector<Pending> pending;
    std::vector<const SceneObject*> withOwnLayer;
};

} // namespace engine
