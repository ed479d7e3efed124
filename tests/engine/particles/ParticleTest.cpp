/*
 * Plays effects and a trail for a set time and compares particle counts, bounds and the playing
 * state with what that time should give.
 */
#include "engine/content/Resources.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/Trail.h"
#include "engine/scene/SceneObject.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Particles, AnEffectPlaysWhereItWasPutUntilItsLastPartEndsAndCanPlayAgain)
{
    const Ref<ParticleEmitter> explosion = Resources::Spawn("Effects/Explosion")->Get<ParticleEmitter>();
    for (const float place : {100.0f, -100.0f}) {
        explosion->Play();
        // The effect is moved after Play but before any frame, so its particles must appear at the
        // new place. The second round repeats this with the emitter already used.
        explosion->Object().SetPosition({place, 0, 0});
        RunFrames(2);
        EXPECT_NEAR(explosion->WorldBounds().center.x, place, 1);
        RunSeconds(1);
        EXPECT_EQ(explosion->ParticleCount(), 0);
        EXPECT_TRUE(explosion->IsPlaying());
        RunSeconds(1.5f);
        EXPECT_FALSE(explosion->IsPlaying());
    }
}

TEST(Particles, ALoopPlaysUntilItIsStoppedAndThenDiesOut)
{
    const Ref<ParticleEmitter> fire = Resources::Spawn("Effects/Fire")->Get<ParticleEmitter>();
    RunSeconds(5);
    // In a steady loop the number alive is the rate times the mean lifetime, taken here as 0.65
    // seconds.
    EXPECT_NEAR(fire->ParticleCount(), fire->rate * 0.65f, 5);
    fire->Stop();
    RunFrames();
    EXPECT_TRUE(fire->IsPlaying());
    RunSeconds(1.6f);
    EXPECT_FALSE(fire->IsPlaying());
}

TEST(Particles, ATrailKeepsTheRecentWayAndForgetsItWhenSwitchedOff)
{
    const Ref<SceneObject> grenade = SceneObject::Create("Grenade");
    const Ref<Trail> trail = grenade->Add<Trail>();
    for (int frame = 0; frame < 120; ++frame) {
        grenade->SetPosition({frame, 0, 0});
        RunFrames();
    }
    // The object moves 1 m a frame, so the trail holds about the last 30 of 120 frames.
    EXPECT_NEAR(trail->WorldBounds().size.x, 30, 1.5f);
    grenade->SetActive(false);
    // The jump back from x 119 happens while the object is off; a trail that kept its old points
    // would stretch across it.
    grenade->SetPosition({});
    grenade->SetActive(true);
    RunFrames();
    EXPECT_LT(trail->WorldBounds().size.x, 1);
}

} // namespace
