#pragma once

#include "game/Engine.h"

#include <memory>
#include <string>

class IKHangarController;
class VehicleInfo;
namespace engine {
class Mesh;
class MeshRenderer;
} // namespace engine

/// A unit's place in the hangar. Its object is named "ID_Soldier_Name", and has geometry only while it is active.
class HangarVehicle : public Component {
public:
    /// None until the catalogue has been read.
    const std::shared_ptr<VehicleInfo>& Info() const { return info; }
    void SetInfo(std::shared_ptr<VehicleInfo> value) { info = std::move(value); }

    /// Throws if the name does not begin with a number.
    int IdFromObjectName() const;
    std::string TechnicalName() const;

    // Parts of the geometry; none while the slot is empty.
    Ref<::IKHangarController> IKHangarController();
    Ref<SceneObject> WeaponWrapper();
    Ref<SceneObject> Body() const;
    Ref<MeshRenderer> BodyRenderer() const;
    std::shared_ptr<Mesh> BodyMesh() const;

private:
    std::shared_ptr<VehicleInfo> info;
    Ref<::IKHangarController> ikHangarController;
    Ref<SceneObject> weaponWrapper;
};

/// Marks the template of a slot's geometry.
class HangarVehiclePrefab : public Component {
public:
    void Describe(Fields& field) override;

    Ref<MeshRenderer> LongestMesh() const { return longestMesh; }

private:
    Ref<MeshRenderer> longestMesh;
};
