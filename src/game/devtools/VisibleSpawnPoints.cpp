/*
 * Marks spawn points with coloured copies of one cube whenever the player's tank appears. OnStart
 * keeps a single instance and subscribes it; the event then leads to ShowSpawnPoints, which clears
 * the old cubes and has AddCubes make new ones for each team. The cubes are children of this
 * object, and the clearing relies on that.
 */
#include "game/devtools/VisibleSpawnPoints.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/core/events/Dispatcher.h"

REGISTER_COMPONENT(VisibleSpawnPoints);

namespace {

/// After the battle's own handlers of the appearance.
constexpr int AFTER_THE_BATTLE = 3;

} // namespace

void VisibleSpawnPoints::SpawnContainers::Describe(Fields& field)
{
    field("containerName", containerName);
}

void VisibleSpawnPoints::Describe(Fields& field)
{
    field("containerNames", containerNames);
    field.Required("materialRed", materialRed);
    field.Required("materialBlue", materialBlue);
    field("scale", scale);
    field.Required("cube", cube);
}

void VisibleSpawnPoints::OnStart()
{
    // A second instance removes its own object before it subscribes; OnDestroy then sees that it
    // isn't the instance and leaves the first one's subscription alone.
    if (instance)
        return Object().Destroy();
    instance = this;
    // Only a root object is kept this way; under a parent, its life follows the parent's.
    if (!Object().Parent())
        Object().KeepAcrossScenes();
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(ShowSpawnPoints), AFTER_THE_BATTLE);
}

void VisibleSpawnPoints::OnDestroy()
{
    if (instance != this)
        return;
    instance = nullptr;
    Dispatcher::Unsubscribe(EventId::MainTankAppeared, BIND(ShowSpawnPoints));
}

void VisibleSpawnPoints::ShowSpawnPoints()
{
    for (const Ref<SceneObject>& child : Object().Children())
        child->DestroyNow();
    for (const SpawnContainers& container : containerNames) {
        const Ref<SceneObject> group = Scenes::Find(container.containerName);
        // Groups that are absent or inactive in the scene get no cubes, so the list can name
        // containers of several maps or modes.
        if (!group || !group->IsActiveInScene())
            continue;
        if (const Ref<SceneObject> team0 = group->Find("0"))
            AddCubes(*team0, materialRed);
        if (const Ref<SceneObject> team1 = group->Find("1"))
            AddCubes(*team1, materialBlue);
    }
}

void VisibleSpawnPoints::AddCubes(const SceneObject& points, const std::shared_ptr<Material>& material)
{
    for (const Ref<SceneObject>& point : points.Children()) {
        const Ref<SceneObject> made =
            cube->Copy({.parent = Ref<SceneObject>(&Object()), .position = point->Position()});
        made->SetLocalScale(scale);
        // The cube is only a marker, and an enabled collider would get in the way of soldiers and
        // shots.
        if (const Ref<Collider> collider = made->Get<Collider>())
            collider->SetEnabled(false);
        made->Get<MeshRenderer>()->OwnMaterial()->SetColor("_Color", material->GetColor("_Color"));
    }
}
