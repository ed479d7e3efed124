/*
 * Checks how props break when someone runs into them. Each test spawns a prop, drives a figure
 * against it until it reports itself crashed, and then looks at what is left at certain times.
 * RunInto does the collision for all of them, and TearDown demands that nothing was logged as an
 * error.
 */
#include "engine/content/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/media/audio/AudioDispatcher.h"
#include "game/media/pools/PoolManager.h"
#include "game/media/props/CrashableObjectBase.h"
#include "support/Frames.h"
#include "support/HubServices.h"
#include "support/Solids.h"

#include <gtest/gtest.h>

namespace {

class BreakableProps : public testing::Test {
protected:
    BreakableProps()
    {
        StartHubServices();
        SceneObject::Create("Audio")->Add<AudioDispatcher>();
        SceneObject::Create("PoolManager")->Add<PoolManager>();
        Floor();
    }

    /// Has a soldier run into the prop, and stops him as it breaks.
    Ref<SceneObject> RunInto(const std::string& kind)
    {
        const Ref<CrashableObjectBase> prop =
            Resources::Spawn("Kit/Props/" + kind)->GetInChildren<CrashableObjectBase>();
        const auto figure = FigureAt({0, 0, -3});
        // The velocity is set anew before each check, because the collision would otherwise slow
        // him down. At 4 m/s he covers the 3 m in 0.75 s, well within the limit of 2.
        EXPECT_TRUE(RunUntil([&] { return figure->SetVelocity({0, 0, 4}), prop->IsCrashed(); }, 2)) << kind;
        // He must not go on pushing the pieces while the test watches them.
        figure->Object().DestroyNow();
        return &prop->Object();
    }

    // The log is a member and so starts before the constructor's body, which means that errors
    // from the setup count too.
    void TearDown() override { EXPECT_EQ(log.Errors(), std::vector<std::string>{}); }

    const ResetAtEnd reset;
    CapturedLog log;
};

TEST_F(BreakableProps, ATreeFallsAndLeavesItsStump)
{
    const Ref<SceneObject> trunk = RunInto("Sapling");
    RunSeconds(2.9f);
    EXPECT_TRUE(trunk->IsActiveInScene());
    // An upright trunk would give 1; below 0.3 it leans by more than 72 degrees.
    EXPECT_LT(trunk->Up().y, 0.3f);
    EXPECT_EQ(Layers::Name(trunk->Layer()), "Trees");

    RunSeconds(0.4f);
    EXPECT_FALSE(trunk->IsActiveInScene());
    EXPECT_LT(Distance(Scenes::Find("Stump")->Position(), {}), 0.1f);
}

TEST_F(BreakableProps, WoodBreaksAtOnceAndADrumGoesAfterThreeSeconds)
{
    for (const char* kind : {"Fence", "Box", "Signpost"})
        EXPECT_FALSE(RunInto(kind)->IsActiveInScene()) << kind;
    EXPECT_TRUE(Scenes::Find("Trampled"));
    // Exactly one of the two may be found: the test fails if both are there and also if neither
    // is.
    EXPECT_NE(Scenes::Find("Planks") == nullptr, Scenes::Find("Lid") == nullptr);

    const Ref<SceneObject> drum = RunInto("Drum");
    RunSeconds(2.9f);
    EXPECT_FALSE(drum->Get<PhysicsBody>()->IsKinematic());
    RunSeconds(0.2f);
    // The drum is destroyed, so the reference itself turns empty, whereas the trunk above is only
    // switched off.
    EXPECT_FALSE(drum);
}

} // namespace
