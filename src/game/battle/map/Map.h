#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"

namespace engine {
class Collider;
class MeshRenderer;
} // namespace engine

/// Describes a battle's map to the rest of the game, and fades in the grid on its border as the player nears it.
///
/// An accessor that names no value for a scene without a map throws there.
class Map : public Component {
public:
    static Ref<Map> Instance() { return instance; }

    void Describe(Fields& field) override;

    static Ref<SceneObject> MapCenter() { return instance->mapCenter; }
    static Vector3 MapCenterPos() { return instance->mapCenterPos; }
    static Ref<Collider> OutOfMapWarningCol() { return instance->outOfMapWarningCol; }
    static Ref<Collider> OutOfMapCol() { return instance->outOfMapCol; }

    /// None without a map.
    static Ref<SceneObject> LevelObjectsRoot() { return instance ? instance->levelObjectsRoot : nullptr; }
    /// None, with a warning, without a map or a place.
    static Ref<SceneObject> CameraInitialPlace();

    float CameraClippingDistance() const { return cameraClippingDistance; }

    /// On top of whatever stands there, and not always reachable. Zero if the draw falls beside the ground.
    Vector3 FindRandomPointOnMap() const;

    void SetActiveOutlineGrid(bool active);

private:
    void OnWake() override;
    void OnStart() override;

    void OnMainTankAppeared();
    Routine FadeOutlineGrid();

    static inline Ref<Map> instance;

    Ref<SceneObject> levelObjectsRoot;
    Ref<MeshRenderer> outlineGrid;
    Ref<SceneObject> mapCenter;
    Ref<Collider> mapCollider;
    float cameraClippingDistance = 1500;
    Ref<SceneObject> cameraInitialPlace;

    Color outlineGridColor;
    float offset = 0; ///< The squared distance from the grid's centre at which it starts to show.
    bool isOutlineGridActivated = false;
    Routine gridFader;
    Vector3 mapCenterPos;
    Ref<Collider> outOfMapWarningCol;
    Ref<Collider> outOfMapCol;
};
