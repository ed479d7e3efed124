/*
 * Checks the parts of units that need no battle: the ring of timed states that is sampled between
 * its entries, the limits of a soldier's aim, the announcing of engine and rotation states, and
 * the loudness of an engine loop. Only the announcements pass through the shared Dispatcher, where
 * a listener writes them down in order.
 */
#include "game/core/events/Dispatcher.h"
#include "game/units/engine_sound/SoundVehicleBlender.h"
#include "game/units/engine_sound/VehicleStateDispatcher.h"
#include "game/units/soldier/SoldierController.h"
#include "support/PlainUnit.h"

#include <gtest/gtest.h>

namespace {

TEST(SoldierStateRing, BlendsBetweenStatesAndHoldsAtItsEnds)
{
    SoldierStateRing ring;
    for (int tick = 1; tick <= 25; ++tick)
        ring.Add({.timestamp = double(tick), .pos = {tick * 10, 0, 0}, .controls = {tick, 0}});
    // The 26th state pushes out ticks 1 to 6, so the oldest kept is tick 7 at x 70. It comes only
    // 0.00005 after tick 25, too close to blend: a time between the two gets the older state.
    ring.Add({.timestamp = 25.00005, .pos = {999, 0, 0}});
    EXPECT_EQ(ring.Count(), 20);

    const struct {
        const char* why;
        double time;
        float x;
        float control;
    } cases[] = {
        {"between two, with the older one's controls", 10.25, 102.5f, 10},
        {"before the oldest that is kept", 2, 70, 7},
        {"two that came at once", 25.00004, 250, 25},
        {"nothing is guessed beyond the newest", 40, 999, 0},
    };
    for (const auto& [why, time, x, control] : cases) {
        EXPECT_FLOAT_EQ(ring.At(time).pos.x, x) << why;
        EXPECT_EQ(ring.At(time).controls.x, control) << why;
    }
}

TEST(Soldier, SpineTurnsOneRadianTowardsAnAimBehindHim)
{
    EXPECT_TRUE(SamePosition(SoldierController::GetAimingDirection({2, 0, 2}), {PI / 4, 0}));
    // The turn towards (3, -4) would be about 2.5 radians and is cut to 1. The height 5 over a
    // ground distance of 5 gives the pitch of PI / 4.
    EXPECT_TRUE(SamePosition(SoldierController::GetAimingDirection({3, 5, -4}), {1, PI / 4}));
    EXPECT_TRUE(SamePosition(SoldierController::GetAimingDirection({0, 0, 0}), {-1, 0}));
}

// Both events carry the new state in int2 and are added to one string, so it must be emptied
// between the two halves of a test.
struct EngineEars : Tracked {
    EngineEars()
    {
        Dispatcher::Subscribe(EventId::EngineStateChanged, BIND(OnEngine));
        Dispatcher::Subscribe(EventId::VehicleRotationStateChanged, BIND(OnRotation));
    }
    void OnEngine(const EventInfo_II& change) { heard += fmt::format("{} ", EngineState(change.int2)); }
    void OnRotation(const EventInfo_II& change) { heard += fmt::format("{} ", VehicleRotationState(change.int2)); }

    std::string heard;
};

TEST(VehicleStateDispatcher, AnnouncesEachNewState)
{
    EngineEars ears;
    VehicleStateDispatcher dispatcher;
    dispatcher.Init(SceneObject::Create("Unit")->Add<PlainUnit>());

    float speed = 0;
    // Each call gets the previous speed and the next one. A step from 2 to 2.05 counts as steady
    // movement, and a repeated state is not announced again: braking from 2.05 to 1 and on to 0 is
    // heard once.
    for (const float next : {0.f, 0.f, 2.f, 2.05f, 2.05f, 1.f, 0.f, -2.f, -2.05f, -1.f})
        dispatcher.RegisterMovement(std::exchange(speed, next), next, 0.1f);
    EXPECT_EQ(std::exchange(ears.heard, {}),
              "Idle ForwardAcceleration Movement ForwardBrake BackwardAcceleration ReverseMovement BackwardBrake ");

    speed = 0;
    for (const float next : {0.5f, 0.4f, 0.f, 0.f, -0.5f})
        dispatcher.RegisterRotation(std::exchange(speed, next), next);
    EXPECT_EQ(ears.heard, "Right Idle Left ");
}

TEST(SoundVehicleBlender, LoopFadesInAndOutOfItsBand)
{
    // The weight climbs from 0 to 1 between min and normMin, stays at 1 up to normMax and falls to
    // 0 at max: 250 is halfway from 200 to 300, hence 0.5.
    const VehicleSoundItem loop{.min = 0, .normMin = 100, .normMax = 200, .max = 300};
    for (const auto& [rate, weight] : {std::pair{50.f, 0.5f}, {150, 1}, {250, 0.5f}, {350, 0}})
        EXPECT_FLOAT_EQ(loop.WeightAt(rate), weight) << rate;
}

} // namespace
