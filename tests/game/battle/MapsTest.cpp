/*
 * Checks that each of three shipped maps can be played on, by probing the built scene rather than
 * reading its data. The fixture opens a map's archive, builds its scene, lets the scenery roots
 * enter so that rays and path queries can meet them, and keeps the root of points outside the
 * scene as a list of positions. The tests drop each point onto the terrain and measure around the
 * ground they hit, then probe the border and let the map run for a while.
 */
#include "engine/base/Files.h"
#include "engine/content/Archive.h"
#include "engine/content/Resources.h"
#include "engine/content/TreeBuilder.h"
#include "engine/device/Folders.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "game/media/pools/PoolManager.h"
#include "game/media/props/CrashableObjectBase.h"
#include "game/units/devices/paths/PathGraphOptimized.h"
#include "support/Frames.h"
#include "support/Solids.h"

#include <gtest/gtest.h>

namespace {

/// A map's scenery is in the scene; its points are only read.
class ShippedMap : public testing::TestWithParam<int> {
protected:
    ShippedMap()
    {
        // The pool manager exists before any scenery enters the scene. The archive's name is all
        // lower case, while the scene inside it is spelled with a capital L, so the two strings
        // can't be swapped.
        SceneObject::Create("PoolManager")->Add<PoolManager>();
        const std::string name = fmt::format("lumbrook/scnb_lumbrook_{}", GetParam());
        archive = Archive::Open(name, Files::Read(Folders::FindContent("shipped/AppBundles/" + name).value()));
        for (const Ref<SceneObject>& root :
             TreeBuilder::BuildScene(Resources::ReadYaml(archive->PathOf("Scenes/" + scene)).value())) {
            if (root->Name().starts_with("Level_"))
                root->EnterScene();
            else if (root->Name() == "Points")
                points = root;
        }
    }

    const std::string scene = fmt::format("scnb_Lumbrook_{}", GetParam());
    // As a member it is built before the constructor's body runs, so it is already there while the
    // map loads.
    CapturedLog log;
    std::shared_ptr<Archive> archive;
    Ref<SceneObject> points;
};

TEST_P(ShippedMap, EveryPointIsClearReachableAndApartFromTheOthers)
{
    for (const std::string_view list : {"SpawnPoints_T/0", "SpawnPoints_T/1", "SpawnPoints_D/0", "BonusPoints"}) {
        const auto children = points->Find(list)->Children();
        EXPECT_GE(children.size(), list == "BonusPoints" ? 4 : 10);
        for (const Ref<SceneObject>& point : children) {
            SCOPED_TRACE(point->Path());
            // The ray starts 2 above the point and is 17 long, so it accepts terrain from 2 above
            // the point to 15 below it.
            const auto ground =
                Physics::Raycast(point->Position() + Axis::UP * 2.f, Axis::DOWN, 17, Layers::Mask({"Terrain"}));
            ASSERT_TRUE(ground);
            const LayerMask things = Layers::Mask({"Default", "Ignore Raycast"});
            // The sphere covers heights from 0.45 to 1.75 above the ground, so a low kerb doesn't
            // count as blocking.
            EXPECT_TRUE(Physics::FindInSphere(ground->point + Axis::UP * 1.1f, 0.65f, things).empty());
            EXPECT_TRUE(Navigation::NearestPoint(ground->point, 0.4f));
            // Every point must have a path to the same target.
            EXPECT_FALSE(Navigation::FindPath(ground->point, {}).empty());
            // Only points of one list are compared, so a bonus may lie close to a spawn point.
            for (const Ref<SceneObject>& other : children)
                EXPECT_TRUE(other == point || Distance(other->Position(), point->Position()) > 4) << other->Name();
        }
    }
}

TEST_P(ShippedMap, ADroneFindsAWaypointInSightOfEverySpawnPoint)
{
    const auto graph = SceneObject::Create("Graph Map")->Add<PathGraphOptimized>();
    graph->SetGraphName(fmt::format("Level_Lumbrook_{}", GetParam()));
    ASSERT_TRUE(graph->IsInit());
    for (const std::string_view list : {"SpawnPoints_T/0", "SpawnPoints_T/1", "SpawnPoints_D/0"}) {
        for (const Ref<SceneObject>& point : points->Find(list)->Children()) {
            SCOPED_TRACE(point->Path());
            // A drone flies to the node nearest its enemy, then straight at his chest.
            const auto ground =
                Physics::Raycast(point->Position() + Axis::UP * 2.f, Axis::DOWN, 17, Layers::Mask({"Terrain"}));
            ASSERT_TRUE(ground);
            const Vector3 chest = ground->point + Axis::UP * 1.5f;
            const auto node = graph->GetNearestNode(chest);
            ASSERT_TRUE(node);
            const Vector3 way = chest - node->position;
            EXPECT_LT(glm::length(way), 6);
            // The sweep takes its length separately because `way` isn't normalised.
            EXPECT_FALSE(Physics::SweepSphere(node->position, 0.4f, way, glm::length(way),
                                              Layers::Mask({"Default", "Terrain", "Trees"}), TriggerRule::Skip))
                << "from " << node->position.x << ", " << node->position.z;
        }
    }
}

TEST_P(ShippedMap, IsWalledInHasAMinimapAndStaysWholeWhileNobodyComes)
{
    for (int degrees = 0; degrees < 360; ++degrees) {
        const Vector3 out = Euler(0, degrees, 0) * Axis::FORWARD;
        // Scaling by the larger component puts the start on a square rather than a circle. At 45
        // degrees `out` is about (0.71, 0, 0.71), which gives (49, 3.2, 49), and a wall must
        // follow within 2.
        const Vector3 nearTheBorder = out * (49 / std::max(std::abs(out.x), std::abs(out.z))) + Axis::UP * 3.2f;
        EXPECT_TRUE(Physics::Raycast(nearTheBorder, out, 2)) << degrees;
    }
    EXPECT_TRUE(Resources::Load<Texture>("Lumbrook/Minimap/minimap_" + scene));

    RunSeconds(2);
    for (const auto& prop : Scenes::FindAll<CrashableObjectBase>(Search::IncludeInactive))
        EXPECT_FALSE(prop->IsCrashed()) << prop->Object().Path();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Maps, ShippedMap, testing::Values(1, 2, 3));

} // namespace
