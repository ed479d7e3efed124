#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"

namespace engine {
class ScreenAnchor;
class Sprite;
} // namespace engine

/// The turning circle that says "wait". It lives in the splash overlay, and can be lent to any other object.
class WaitingIndicatorBase : public Component {
public:
    NAMED_ENUM(ParentType, Default, MapSelection, Kits);

    struct Parent {
        void Describe(Fields& field);

        ParentType type = ParentType::Default;
        Ref<SceneObject> transform;
    };

    void Describe(Fields& field) override;

    /// Under the parent, or the default one; at a position of the world, or the parent's origin.
    void Show(const Ref<SceneObject>& parent = nullptr, std::optional<Vector3> position = std::nullopt);
    void Hide();
    void SetActive(bool active);
    bool IsShowed() const { return wrapper && wrapper->IsActiveSelf(); }

    Ref<SceneObject> GetParent(ParentType type) const;
    Ref<SceneObject> DefaultParent() const { return GetParent(ParentType::Default); }

protected:
    void OnWake() override;
    void OnStart() override;

    /// Called in every physics step while the circle shows.
    virtual void Turn() { TurnBy(circleSpeed); }
    void TurnBy(float degrees);

private:
    void OnPhysicsStep() override;
    void LeaveDoomedParent(const SceneObject& doomed);

    Ref<SceneObject> wrapper;
    Ref<Sprite> circle;
    float circleSpeed = -1.5f; ///< Degrees a step; negative is clockwise.
    std::vector<Ref<ScreenAnchor>> anchors;
    std::vector<Parent> parents;
};
