/*
 * Sets the clip's time and speed once, on start, each drawn at random from its own range.
 */
#include "game/battle/map/props/AnimationTimeRandomizer.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"

REGISTER_COMPONENT(AnimationTimeRandomizer);

void AnimationTimeRandomizer::Describe(Fields& field)
{
    field.Required("animComponent", animComponent);
    field("minOffsetTime", minOffsetTime);
    field("maxOffsetTime", maxOffsetTime);
    field("minSpeed", minSpeed);
    field("maxSpeed", maxSpeed);
}

void AnimationTimeRandomizer::OnStart()
{
    ClipPlayer::Playback& playback = animComponent->PlaybackOf();
    // The default ranges, 0 to 0 and 1 to 1, leave no spread, so props differ only where the
    // content widens them.
    playback.time = Random::Range(minOffsetTime, maxOffsetTime);
    playback.speed = Random::Range(minSpeed, maxSpeed);
}
