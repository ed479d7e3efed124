/*
 * Makes the scene's map available through a static instance and runs the fade of its border grid.
 * OnWake sets the instance, and OnStart stores the grid's colour and fade distance and finds the
 * out-of-map colliders. When the main tank appears, a routine starts that reads these stored
 * values every tenth of a second until the vehicle or the grid is gone.
 */
#include "game/battle/map/Map.h"

#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/battle/BattleController.h"
#include "game/core/events/Dispatcher.h"
#include "game/server/settings/Settings.h"
#include "game/units/core/VehicleController.h"

#include <algorithm>

REGISTER_COMPONENT(Map);

namespace {

constexpr float GRID_X_MARGIN = 80;
constexpr float GRID_START_SHARE = 0.7f; ///< Of the squared reach.
constexpr float GRID_FADE_PERIOD = 0.1f;
constexpr float RAY_START_BELOW_TOP = 10;

Ref<Collider> ColliderTagged(Tag::Key tag)
{
    const Ref<SceneObject> object = Scenes::FindByTag(Tag::Items.at(tag));
    return object ? object->Get<Collider>() : nullptr;
}

} // namespace

void Map::Describe(Fields& field)
{
    field("levelObjectsRoot", levelObjectsRoot);
    field("outlineGrid", outlineGrid);
    field("mapCenter", mapCenter);
    field("mapCollider", mapCollider);
    field("cameraClippingDistance", cameraClippingDistance);
    field("cameraInitialPlace", cameraInitialPlace);
}

void Map::OnWake()
{
    instance = this;
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(OnMainTankAppeared));
}

void Map::OnStart()
{
    if (outlineGrid) {
        outlineGridColor = outlineGrid->OwnMaterial()->GetColor("_Color");
        const Vector3 extents = outlineGrid->WorldBounds().Extents();
        // The shorter half-side counts, after the margin is taken off x. Half-sides of 280 and 200
        // give a reach of 200 and an offset of 0.7 * 40000 = 28000.
        const float reach = std::min(extents.x - GRID_X_MARGIN, extents.z);
        offset = GRID_START_SHARE * reach * reach;
    }

    outOfMapWarningCol = ColliderTagged(Tag::Key::OutOfMapWarningCollider);
    outOfMapCol = ColliderTagged(Tag::Key::OutOfMapCollider);
    // This position is that of the out-of-map collider's object, not of mapCenter, and stays zero
    // without that collider.
    mapCenterPos = outOfMapCol ? outOfMapCol->Object().Position() : Vector3();
}

Ref<SceneObject> Map::CameraInitialPlace()
{
    if (instance && instance->cameraInitialPlace)
        return instance->cameraInitialPlace;

    Logger::Warning("camera initial position did not set");
    return nullptr;
}

Vector3 Map::FindRandomPointOnMap() const
{
    const Bounds bounds = mapCollider->WorldBounds();
    const float z = Random::Range(bounds.Min().z, bounds.Max().z);
    const float x = Random::Range(bounds.Min().x, bounds.Max().x);
    const Vector3 above = mapCenter->Position() + Vector3(-x, bounds.Max().y - RAY_START_BELOW_TOP, z);
    const auto hit = Physics::Raycast(above, Axis::DOWN);
    return hit ? hit->point : Vector3();
}

void Map::SetActiveOutlineGrid(bool active)
{
    if (!outlineGrid)
        return;

    outlineGrid->SetEnabled(active);
    isOutlineGridActivated = active;
}

void Map::OnMainTankAppeared()
{
    // The event can come again, and two running fades would both write the grid's colour.
    gridFader.Stop();
    gridFader = FadeOutlineGrid();
    Settings::SetQuality();
}

Routine Map::FadeOutlineGrid()
{
    while (BattleController::MyVehicle() && outlineGrid) {
        // Height is dropped, so only the distance along the ground counts.
        const Vector3 toGrid =
            WithY(outlineGrid->Object().Position() - BattleController::MyVehicle()->Object().Position(), 0);
        // With an offset of 28000 the grid is invisible up to that squared distance, half opaque
        // at 42000 and full from 56000 on. A zero offset would be a division by zero, so the grid
        // then shows in full.
        const float opacity = offset > 0 ? std::clamp((glm::dot(toGrid, toGrid) - offset) / offset, 0.f, 1.f) : 1;
        if (const bool shows = opacity > 0; shows != isOutlineGridActivated)
            SetActiveOutlineGrid(shows);
        outlineGrid->OwnMaterial()->SetColor("_Color", outlineGridColor.WithAlpha(opacity));
        co_await Seconds(GRID_FADE_PERIOD);
    }
}
