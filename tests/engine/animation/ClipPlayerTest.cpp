/*
 * Plays two small clips on a gate with a door and checks the values that they write. A frame lasts
 * a sixtieth of a second, so the expected positions follow from the number of frames run. The
 * fixture reads the clips from text and hands them to the player on the gate, which finds the door
 * and its trail by their paths below it.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/content/Fields.h"
#include "engine/particles/Trail.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct ClipPlaying : testing::Test {
    ClipPlaying()
    {
        // In one second the door slides from 0 to 4 and the trail widens from 0 to 2.
        AddClip("Slide", "{ tracks: { Door: { linear: true, at: { 0: [0, 0, 0], 1: [4, 0, 0] } } },"
                         "  curves: { Door/Trail.width: [[0, 0], [1, 2]] } }");
        AddClip("Hover", "{ loop: true, length: 0.2, tracks: { Door: { at: [0, 3, 0] } } }");
    }

    void AddClip(const char* name, const char* text)
    {
        const auto clip = MotionClip::FromContent(ContentNode::Parse(text, name));
        clip->name = name;
        player->AddClip(clip);
    }

    // Each member is built from one before it, so their order matters. All of them exist by the
    // time the constructor's body adds the clips.
    const Ref<SceneObject> gate = SceneObject::Create("Gate");
    const Ref<SceneObject> door = SceneObject::Create("Door", gate);
    const Ref<Trail> trail = door->Add<Trail>();
    const Ref<ClipPlayer> player = gate->Add<ClipPlayer>();
};

TEST_F(ClipPlaying, MovesPosesAndFieldsToTheEndAndBack)
{
    player->Play();
    RunFrames(15);
    // After 15 frames, a quarter of the second, x is 4 / 4 = 1 and the width 2 / 4 = 0.5.
    EXPECT_NEAR(door->LocalPosition().x, 1, 0.001f);
    EXPECT_NEAR(trail->width, 0.5f, 0.001f);
    RunSeconds(1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(door->LocalPosition().x, 4);

    ClipPlayer::Playback& playback = player->PlaybackOf();
    playback.speed = -2;
    // Backwards play has to begin at the end. At speed -2 a quarter of a second takes back half
    // the clip, so x is 2; another 0.3 seconds would take back 0.6, and it stops at 0.
    playback.time = playback.Length();
    player->Play();
    RunFrames(15);
    EXPECT_NEAR(door->LocalPosition().x, 2, 0.001f);
    RunSeconds(0.3f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(door->LocalPosition().x, 0);
}

TEST_F(ClipPlaying, CrossFadesIntoALoopThatPlaysUntilItIsStopped)
{
    player->Play("Slide");
    player->CrossFade("Hover", 0.5f);
    RunFrames(15);
    // Halfway through the fade both clips weigh a half: "Slide" stands at x = 1 and gives 0.5,
    // "Hover" holds y = 3 and gives 1.5.
    EXPECT_LT(Distance(door->LocalPosition(), Vector3(0.5f, 1.5f, 0)), 0.001f);
    RunSeconds(0.4f);
    // After 0.65 seconds "Slide" has not reached its end, but the fade is over and has ended it.
    EXPECT_FALSE(player->IsPlaying("Slide"));
    EXPECT_TRUE(player->IsPlaying("Hover"));
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
}

} // namespace
