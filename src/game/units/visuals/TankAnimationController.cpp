/*
 * Cross-fades a clip in on the object's player, adding it there first if it is new, and notes the
 * time at which it will end, which is what `IsPlaying` compares the clock with.
 */
#include "game/units/visuals/TankAnimationController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/Fields.h"

REGISTER_COMPONENT(TankAnimationController);

void TankAnimationController::Describe(Fields& field)
{
    field("shotClip", shotClip);
}

void TankAnimationController::OnWake()
{
    player = Object().Get<ClipPlayer>();
}

void TankAnimationController::PlayClip(const std::shared_ptr<MotionClip>& clip)
{
    if (!clip)
        return;
    if (!player->HasClip(clip->name))
        player->AddClip(clip);
    if (player->IsPlaying(clip->name))
        return;

    player->CrossFade(clip->name, FADE_LENGTH);
    lastClipEnds = Time::Now() + clip->length;
}
