#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Which of its two poses an object keeps when it gets another parent.
enum class Keep { World, Local };

/// Whether a search also looks at objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// Where a copy goes. Without a position or a rotation, which are in world space, it keeps the original's local one.
struct Placement {
    Ref<SceneObject> parent;
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
};

/// A node of the scene's tree: a name, a pose, children and components.
class SceneObject final : public Tracked {
public:
    /// A new, empty, active object of the scene.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);

    /// A new root outside the scene. Nothing in its tree is injected or wakes before `EnterScene`; a template is such
    /// a tree that never enters.
    static Ref<SceneObject> CreateOutsideScene(std::string name);
    void EnterScene(const Placement& placement = {});

    /// Several trees enter together: all are injected before any wakes.
    static void EnterScene(const std::vector<Ref<SceneObject>>& trees, const std::function<void()>& beforeInjection);
    bool IsInScene() const { return inScene; }

    /// A copy of this template or live object in the scene, named after it plus "(Clone)". References within the
    /// tree lead to the copy's own parts. It wakes inside the call.
    Ref<SceneObject> Copy(const Placement& placement = {}) const;
    Ref<SceneObject> CopyOutsideScene() const;

    /// Destroys the object with its subtree at the end of the frame; until then it works. Asking twice is harmless.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyNow();

    /// Marks a root object to outlive scenes.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    /// The names from the root down: "Hangar/TopPanel/Fuel".
    std::string Path() const;

    /// Whether whole names at the end of the path make up `tail`, such as "TopPanel/Fuel".
    bool PathEndsWith(std::string_view tail) const;
    std::string LogName() const override { return Path(); }

    /// Empty for an object without a tag.
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }

    /// A number of `Layers`, from 0 to 31. Children don't inherit it.
    int Layer() const { return layer; }
    void SetLayer(int value);

    /// The object's own flag, and whether it and all its ancestors have it.
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInScene() const { return activeInScene; }
    void SetActive(bool active);

    // The tree

    Ref<SceneObject> Parent() const { return parent; }
    Ref<SceneObject> Root() const;
    void SetParent(const Ref<SceneObject>& newParent, Keep keep = Keep::World);

    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<SceneObject> Child(int index) const;

    /// A snapshot, so the tree may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// A child by name or slash path, active or not; or none.
    Ref<SceneObject> Find(std::string_view path) const;

    /// Calls `visit` for this object and its subtree, depth first, until it returns false. `ActiveOnly` passes over
    /// descendants that are switched off. The tree must not change meanwhile.
    bool Walk(const std::function<bool(SceneObject&)>& visit, Search search = Search::IncludeInactive) const;

    // Components

    /// Adds a component, which is injected and, on an active object, wakes inside the call.
    template <class T>
    Ref<T> Add()
    {
        if constexpr (requires { &T::Construct; })
            RequireRegistered(typeid(T));
        return static_cast<T*>(&Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);

    /// Do not add or remove components while walking this list; `GetAll<Component>()` is a snapshot.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Grows whenever a component joins any object. What was gathered from objects' components holds until it does,
    /// but for those that have gone since, whose handles are none.
    static std::uint64_t ComponentsJoined() { return componentsJoined; }

    /// The first component of a class, base or interface, or none.
    template <class T>
    Ref<T> Get() const
    {
        for (const auto& component : components) {
            if (T* match = CastComponent<T>(component.get()))
                return match;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetOrAdd()
    {
        const Ref<T> present = Get<T>();
        return present ? present : Add<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const
    {
        std::vector<Ref<T>> found;
        AppendAll(found);
        return found;
    }

    /// Looks at the object itself, then at its ancestors.
    template <class T>
    Ref<T> GetInParents() const
    {
        Ref<T> found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// Looks at the object itself, then depth first at its subtree.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const
    {
        Ref<T> found;
        Walk([&](SceneObject& object) { return !(found = object.Get<T>()); }, search);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const
    {
        std::vector<Ref<T>> found;
        Walk([&](SceneObject& object) { return object.AppendAll(found), true; }, search);
        return found;
    }

    /// Calls a method by name on every component that has it, and tells whether one had.
    bool CallMethod(std::string_view method, const std::vector<std::any>& arguments = {});

    // The pose. A position, rotation or scale that is not finite is refused with an error in the log.

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalScale() const { return localScale; }
    Vector3 LocalEulerAngles() const;
    void SetLocalPosition(Vector3 value);
    void SetLocalRotation(Quaternion value);
    void SetLocalScale(Vector3 value);
    void SetLocalEulerAngles(Vector3 degrees);
    void SetLocalPose(Vector3 position, Quaternion rotation);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const;
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);
    void SetEulerAngles(Vector3 degrees);
    void SetPose(Vector3 position, Quaternion rotation);

    /// The product of the scales from the root down, which is exact unless a rotation lies between uneven scales.
    Vector3 WorldScale() const;

    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    void LookAt(Vector3 point, Vector3 up = {0, 1, 0});

    const Matrix4& LocalToWorld() const;
    Vector3 PointToWorld(Vector3 point) const;

    /// An axis whose scale is 0 gives 0.
    Vector3 PointToLocal(Vector3 point) const;

    /// Directions are turned, not scaled.
    Vector3 DirectionToWorld(Vector3 direction) const { return Rotation() * direction; }
    Vector3 DirectionToLocal(Vector3 direction) const;

    /// Changes whenever the world pose has, so that a reader can keep what it computed from it.
    std::uint32_t PoseVersion() const;

    /// Computes the poses of an animated tree only when somebody reads them.
    class Poser {
    public:
        /// Sets the local poses if they are out of date. It is called for every read, also its own.
        virtual void EnsurePosed() = 0;

    protected:
        ~Poser() = default;
    };

    /// Has `poser` asked before the world pose of this object or a descendant is read; null ends that.
    void SetPoser(Poser* value);
    bool HasPoser() const { return poser != nullptr; }

    ~SceneObject() override;

private:
    friend class Component;
    friend class Lifecycle;

    explicit SceneObject(std::string name);

    template <class T>
    void AppendAll(std::vector<Ref<T>>& found) const
    {
        for (const auto& component : components) {
            if (T* match = CastComponent<T>(component.get()))
                found.push_back(match);
        }
    }

    static void RequireRegistered(const std::type_info& component);
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> Unlink();
    void MoveUnder(SceneObject* newParent, bool intoScene);
    void InheritPlace();
    void AnnounceRearranged();
    bool AcceptPose(bool finite) const;
    void MarkMoved();
    void RefreshWorldPose() const;

    std::string name;
    std::string tag;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    static inline std::uint64_t componentsJoined = 0;

    Vector3 localPosition{0, 0, 0};
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1, 1, 1};
    mutable Matrix4 localToWorld{1};
    mutable Quaternion worldRotation{1, 0, 0, 0};
    mutable std::uint32_t poseVersion = 0;
    mutable bool worldPoseStale = true;
    Poser* ownPoser = nullptr;
    Poser* poser = nullptr; ///< The own one, or the nearest ancestor's.

    int layer = 0;
    bool activeSelf = true;
    bool activeInScene = false;
    bool inScene = false;
    bool kept = false;
    bool ending = false;
    bool watched = false;
};

} // namespace engine
