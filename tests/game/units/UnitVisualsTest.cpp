/*
 * Checks what a unit shows of its state: the blinking outline of invulnerability, smoke, fire and
 * track scrolling, and the life of a wreck. The tests change the state, let time pass where the
 * effect needs it, and read materials or child objects back.
 */
#include "UnitsInRoom.h"

#include "engine/content/Resources.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Material.h"
#include "game/units/visuals/VehicleMarker.h"
#include "game/units/visuals/Wreck.h"

namespace {

using UnitVisuals = UnitsInRoom;

std::shared_ptr<Material> MaterialOf(const SceneObject& root, const char* part)
{
    return root.Find(part)->Get<MeshRenderer>()->SharedMaterial();
}

TEST_F(UnitVisuals, AnInvulnerableUnitBlinksOnceItsMaterialsAreReady)
{
    const auto unit = CreateOwn();
    const auto shader = [&](const char* part) { return MaterialOf(unit->Object(), part)->GetShader().name; };
    unit->ToggleInvulnerability(true);
    // The outline is not immediate: the normal shader is still on after 0.4 s and replaced by 0.6
    // s. The shadow keeps its own shader.
    RunSeconds(0.4f);
    EXPECT_EQ(shader("Mesh_Body"), VehicleMarker::NORMAL_SHADER);
    RunSeconds(0.2f);
    EXPECT_EQ(shader("Mesh_Body"), VehicleMarker::OUTLINE_SHADER3);
    EXPECT_EQ(shader("Shadow"), "Unlit");

    // Red is sampled over 20 frames, because one sample could fall anywhere in the blink. The
    // extremes must lie above 0.9 and below 0.6.
    std::vector<float> reds;
    for (int frame = 0; frame < 20; ++frame, RunFrames())
        reds.push_back(MaterialOf(unit->Object(), "Mesh_Body")->GetColor("_RimColor").r);
    EXPECT_GT(std::ranges::max(reds), 0.9f);
    EXPECT_LT(std::ranges::min(reds), 0.6f);

    unit->ToggleInvulnerability(false);
    EXPECT_EQ(shader("Mesh_Body"), VehicleMarker::NORMAL_SHADER);
}

TEST_F(UnitVisuals, AVehicleSmokesThenBurnsAndItsTracksFollowItsTurn)
{
    const auto vehicle = NetworkedObject::Create("Units/Tracked", {}, NO_ROTATION, {Record()});
    const auto unit = vehicle->Get<DummyUnit>();
    RunFrames();
    // With a maximum of 100, smoke begins somewhere below 51 and fire below 30. The closing 100
    // shows that healing puts both out.
    const struct {
        int armor;
        bool smoke, fire;
    } cases[] = {{51, false, false}, {30, true, false}, {25, true, true}, {100, false, false}};
    for (const auto& [armor, smoke, fire] : cases) {
        unit->SetArmor(armor);
        Dispatcher::Send(EventId::TankHealthChanged, EventInfo_II(1, armor));
        EXPECT_EQ(vehicle->Find("Smoke")->IsActiveSelf(), smoke) << armor;
        EXPECT_EQ(vehicle->Find("Fire")->IsActiveSelf(), fire) << armor;
    }

    unit->Rb()->SetAngularVelocity({0, 1, 0});
    RunSeconds(0.5f);
    const float left = MaterialOf(*vehicle, "Left")->TextureOffset("_MainTex").y;
    EXPECT_NEAR(left, 0.8f, 0.05f);
    // Turning on the spot scrolls the tracks by equal amounts in opposite directions.
    EXPECT_EQ(MaterialOf(*vehicle, "Right")->TextureOffset("_MainTex").y, -left);
}

TEST_F(UnitVisuals, AWreckIsFlattenedCanBeUsedAgainAndGoesWithItsUnit)
{
    const auto bot = CreateBot(900), otherBot = CreateBot(901);
    const auto wreck = Resources::Spawn("Units/Wreck");
    const auto turret = wreck->Find("Turret");
    wreck->Get<Wreck>()->Init(*bot);
    // The turret of the wreck starts at height 1, has sunk below 0.5 after 6 s and is hidden after
    // 7.5 s. Deactivating puts it back at 1, so the second round must run exactly like the first.
    for (int use = 0; use < 2; ++use) {
        RunSeconds(6);
        EXPECT_TRUE(turret->IsActiveSelf());
        EXPECT_LT(turret->LocalPosition().y, 0.5f);
        RunSeconds(1.5f);
        EXPECT_FALSE(turret->IsActiveSelf());
        wreck->SetActive(false);
        EXPECT_EQ(turret->LocalPosition().y, 1);
        wreck->SetActive(true);
    }

    // Init tied the wreck to the first bot, so the end of another bot must leave it alone.
    otherBot->Object().Destroy();
    RunFrames(2);
    EXPECT_TRUE(wreck);
    bot->Object().Destroy();
    RunFrames(2);
    EXPECT_FALSE(wreck);
}

} // namespace
