/*
 * Puts a soldier into the scene, steers him through named parameters and checks what his animator
 * makes of them: root velocity, states, events and joint poses. Parameters are set first and take
 * effect as frames run. The animator reports a velocity but leaves moving to the caller, and it
 * computes a pose only when a joint is read. A witness on the same object writes down the
 * callbacks. The last tests do without him and look at a turning clip and at the messages for
 * faulty graphs.
 */
#include "engine/animation/BodyAnimator.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/scene/Time.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using Texts = std::vector<std::string>;
using Settings = std::vector<std::pair<const char*, float>>;

const Settings SPRINTING = {{"yAxis", 1}, {"isRun", 1}, {"isSprint", 1}};

/// Writes down what the animator tells its object.
struct MotionWitness : StateBehaviour, IkPassListener {
    void Describe(Fields& field) override
    {
        field.Method(BIND(SetTarget));
        field.Method(BIND(SetActiveHorn));
        field.Method(BIND(LeftStep));
    }

    void SetTarget(const std::string& target) { heard.push_back(target); }
    void SetActiveHorn(int shown) { heard.push_back(shown ? "show" : "hide"); }
    void LeftStep() { ++leftSteps; }
    void OnStateEnter(BodyAnimator&) override { heard.push_back("enter"); }
    void OnStateExit(BodyAnimator&) override { heard.push_back("exit"); }
    void OnStateUpdate(BodyAnimator& animator) override { onUpdate(animator); }
    void OnIkPass(BodyAnimator& animator) override { onIkPass(animator); }

    Texts heard;
    int leftSteps = 0;
    // Both functions start out doing nothing, because calling an empty `std::function` throws.
    std::function<void(BodyAnimator&)> onUpdate = [](BodyAnimator&) {};
    std::function<void(BodyAnimator&)> onIkPass = [](BodyAnimator&) {};
};

struct SoldierAnimation : testing::Test {
    SoldierAnimation() { Spawn(); }

    void Spawn()
    {
        // Placed off the origin and turned by a quarter, so that mixing up local and world space
        // shows.
        soldier = Resources::Spawn("Soldier/Figure", {.position = Vector3(5, 0, 2), .rotation = Euler(0, 90, 0)});
        animator = soldier->Get<BodyAnimator>();
        witness = soldier->Add<MotionWitness>();
        witness->state = "Sprint";
    }

    void Set(const Settings& settings)
    {
        for (const auto& [name, value] : settings)
            animator->SetFloat(MotionId(name), value);
    }

    Ref<SceneObject> Joint(std::string_view name) const
    {
        Ref<SceneObject> joint;
        // The walk goes on as long as the function returns true, and each object visited is noted
        // first, so the match is the one that remains. The name must be one that the figure has;
        // otherwise the last object visited comes back.
        soldier->Walk([&](SceneObject& object) { return (joint = &object)->Name() != name; });
        return joint;
    }

    Ref<SceneObject> soldier;
    Ref<BodyAnimator> animator;
    Ref<MotionWitness> witness;
};

TEST_F(SoldierAnimation, RootVelocityFollowsTheControlsAtOnceAndMovesNothing)
{
    // Velocities are the soldier's own, in metres a second. Walking at full tilt gives 1.831, so
    // half tilt at `speedFactor` 2 gives 0.5 * 2 * 1.831, the same again. The slant (0.6, 0.8) has
    // length 1 and thus earns the full sprinting speed.
    const struct {
        const char* why;
        Settings settings;
        Vector3 velocity;
    } cases[] = {
        {"within the dead zone", {{"xAxis", 0.1f}}, {}},
        {"backwards at half", {{"yAxis", -0.5f}, {"speedFactor", 2}}, {0, 0, -1.831f}},
        {"a diagonal is no faster", {{"xAxis", -1}, {"yAxis", 1}}, Normalized(Vector3(-1, 0, 1)) * 1.831f},
        {"sprinting aslant",
         {{"xAxis", 0.6f}, {"yAxis", 0.8f}, {"isRun", 1}, {"isSprint", 1}, {"runFactor", 2}},
         Vector3(0.6f, 0, 0.8f) * 6.486f},
        {"too slow to sprint", {{"yAxis", 0.5f}, {"isRun", 1}, {"isSprint", 1}}, {0, 0, 0.9155f}},
        {"he walks while he reloads", {{"yAxis", 1}, {"isRun", 1}, {"isSprint", 1}, {"isReload", 1}}, {0, 0, 1.831f}},
        {"the dead lie still", {{"yAxis", 1}, {"isDead", 1}}, {}},
    };
    for (const auto& [why, settings, velocity] : cases) {
        Spawn();
        Set(settings);
        // Right after the first frame the velocity must be complete, with no easing in, and it
        // must still be the same 30 frames later.
        for (const int frames : {1, 30}) {
            RunFrames(frames);
            EXPECT_LT(Distance(animator->RootVelocity(), soldier->DirectionToWorld(velocity)), 0.001f) << why;
        }
        EXPECT_EQ(soldier->Position(), Vector3(5, 0, 2)) << why;
    }
}

TEST_F(SoldierAnimation, ABehaviourGetsItsExitHoweverTheStateIsLeft)
{
    // The functions read the fixture's members when they are called, so each acts on the soldier
    // that the loop has just spawned. The last two let the animator be switched off or destroyed
    // in the middle of its own update.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a condition", [&] { Set({{"isThrow", 1}}); }},
        {"death", [&] { Set({{"isDead", 1}}); }},
        {"hidden", [&] { soldier->SetActive(false); }},
        {"switched off by itself", [&] { witness->onUpdate = [](BodyAnimator& own) { own.SetEnabled(false); }; }},
        {"removed by itself", [&] { witness->onUpdate = [](BodyAnimator& own) { own.DestroyNow(); }; }},
    };
    for (const auto& [why, leave] : ways) {
        Spawn();
        Set(SPRINTING);
        // Time enough to enter "Sprint", without which there would be no exit to hear.
        RunFrames(3);
        leave();
        RunFrames(3);
        EXPECT_EQ(witness->heard, (Texts{"enter", "exit"})) << why;
    }
}

TEST_F(SoldierAnimation, LongFramesLoseNoEvent)
{
    Set({{"isReload", 1}, {"reloadFactor", 10}, {"xAxis", 1}, {"speedFactor", 15}});
    for (int frame = 0; frame < 2; ++frame) {
        // Asked for anew before each frame. With the raised factors one such frame passes many
        // events, and each must come once and in order: nine left steps fall into two frames.
        Time::SetNextFrameLength(0.3);
        RunFrames();
    }
    EXPECT_EQ(witness->heard, (Texts{"Horn", "hide", "show", "Shutter", "Default"}));
    EXPECT_EQ(witness->leftSteps, 9);
}

TEST_F(SoldierAnimation, AnInterruptedReloadPutsMagazineAndHandBack)
{
    Set({{"isReload", 1}});
    RunSeconds(0.9f);
    // At this point the left hand is off the weapon; the end of the test wants its weight back at
    // 1.
    EXPECT_EQ(animator->Float(MotionId("LeftHand")), 0);
    animator->SetTrigger(MotionId("IsPunchTrigger"));
    Set({{"isReload", 0}});
    RunFrames();
    EXPECT_TRUE(animator->IsInState(1, MotionId("Arms.Punch")));
    RunSeconds(1);
    // "Shutter", which a full reload brings before "Default", is missing because the punch cut in
    // first.
    EXPECT_EQ(witness->heard, (Texts{"Horn", "hide", "show", "Default"}));
    EXPECT_EQ(animator->Float(MotionId("LeftHand")), 1);
}

TEST_F(SoldierAnimation, ARespawnOfTheLivingDoesNotCutTheNextDeathShort)
{
    // Nobody is dead here, so the trigger has nothing to do. Were it kept, it would pull him out
    // of "Dead" during the frames below.
    animator->SetTrigger(MotionId("forceResp"));
    RunFrames(2);
    Set({{"isDead", 1}});
    for (int frame = 0; frame < 100; ++frame) {
        RunFrames();
        ASSERT_EQ(animator->CurrentStateName(0), "Dead");
    }
    EXPECT_LT(Joint("Head")->Position().y, 0.4f);
    Set({{"isDead", 0}});
    RunFrames();
    EXPECT_GT(Joint("Head")->Position().y, 1.3f);
}

TEST_F(SoldierAnimation, APunchThatArrivesAfterDeathIsNotKeptForTheRespawn)
{
    // The trigger is set like any other parameter, through its number.
    Set({{"isDead", 1}, {"IsPunchTrigger", 1}});
    RunFrames(10);
    Set({{"isDead", 0}});
    RunFrames(3);
    // Had the punch waited for the respawn, the arms would now be in it instead of holding the
    // weapon.
    EXPECT_EQ(animator->CurrentStateName(1), "Hold");
}

TEST_F(SoldierAnimation, OnlyAPoseThatIsReadIsComputedAndItHasTheIkGoals)
{
    const Vector3 grip = soldier->PointToWorld({0.1f, 1.2f, 0.3f});
    const Vector3 sight = soldier->PointToWorld({30, 1.5f, 100});
    // The goals are given in world space and at full weight, so the joints must meet them exactly
    // and not just lean towards them.
    witness->onIkPass = [&](BodyAnimator& own) {
        own.SetHandPosition(HandSide::Right, grip);
        own.SetHandRotation(HandSide::Right, Euler(10, 70, 0));
        own.SetHandWeights(HandSide::Right, 1, 1);
        own.SetLookPoint(sight);
        own.SetLookWeight(1);
    };
    Set({{"yAxis", 1}});
    RunFrames(20);
    const float gunHeight = Joint("GunLocation")->Position().y;
    Set({{"aimingYAngle", 0.6f}});
    RunFrames(20);
    EXPECT_GT(Joint("GunLocation")->Position().y, gunHeight + 0.1f);
    // Reading the gun's location has followed the aim without asking for a pose. This must be
    // checked before the joints below are read, since they do ask for one.
    EXPECT_EQ(animator->PoseCount(), 0);

    EXPECT_LT(Distance(Joint("WeaponHolder")->Position(), grip), 0.001f);
    EXPECT_LT(Angle(Joint("WeaponHolder")->Rotation(), Euler(10, 70, 0)), 0.2f);
    EXPECT_LT(Angle(Joint("Head")->Forward(), sight - Joint("Head")->Position()), 0.2f);
    // Several joints were read, but within one frame they share a single pose.
    EXPECT_EQ(animator->PoseCount(), 1);
}

TEST_F(SoldierAnimation, APlantedFootDoesNotSlide)
{
    for (const Settings& gait : {Settings{{"yAxis", 1}}, {{"yAxis", -1}}, {{"xAxis", 1}}, {{"xAxis", -1}}, SPRINTING}) {
        Spawn();
        Set(gait);
        RunSeconds(0.5f);
        int planted = 0;
        for (int frame = 0; frame < 70; ++frame) {
            const Vector3 before = Joint("LeftFoot")->Position();
            // The test moves the soldier itself, as a game would, so that stride and speed can
            // cancel out at the foot.
            soldier->SetPosition(soldier->Position() + animator->RootVelocity() * Time::Delta());
            RunFrames();
            // Walking covers about 0.03 metres a frame, so a foot that is merely carried along
            // does not count as planted.
            planted += Distance(before, Joint("LeftFoot")->Position()) < 0.008f;
        }
        EXPECT_GE(planted, 7) << gait[0].first << gait[0].second;
    }
}

TEST_F(SoldierAnimation, WhatIsNotFiniteIsRefused)
{
    const CapturedLog log;
    Set({{"speedFactor", INFINITE}, {"xAxis", std::nanf("")}});
    EXPECT_EQ(log.Count("not finite"), 2);
    // The refused value leaves the former one in place, here the 1 it started with.
    EXPECT_EQ(animator->Float(MotionId("speedFactor")), 1);
}

TEST(MotionGraph, ATurningClipGivesRadiansASecondAndTurnsNothing)
{
    const Ref<SceneObject> turner = Resources::Spawn("Samples/Turner");
    RunFrames(5);
    // Half a turn a second. Had the clip turned the object, five frames would have brought it
    // round by 15 degrees.
    EXPECT_LT(Distance(turner->Get<BodyAnimator>()->AngularVelocity(), Axis::UP * PI), 0.001f);
    EXPECT_EQ(turner->Forward(), Axis::FORWARD);
}

TEST(MotionGraph, FaultsNameTheirPlace)
{
    const std::pair<const char*, const char*> cases[] = {
        {"{ to: Gone }", "no state 'Gone'"},
        {"{ to: Idle, when: [sped > 1] }", "no parameter 'sped'"},
        {"{ to: Idle, when: [speed is 1] }", "is not a condition"},
    };
    for (const auto& [transition, message] : cases) {
        // The layers stand on the second line of the text, hence the place "graph.yaml:2". "Idle"
        // and "speed" do exist, so only the transition under test can be at fault.
        const std::string text =
            std::string("floats: { speed: 0 }\nlayers: { Body: { states: { Idle: {} }, transitions: [") + transition +
            "] } }";
        try {
            MotionGraph::FromContent(ContentNode::Parse(text, "graph.yaml"));
            // Reached only if the faulty text was accepted.
            ADD_FAILURE() << transition;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("graph.yaml:2")) << error.what();
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

} // namespace
