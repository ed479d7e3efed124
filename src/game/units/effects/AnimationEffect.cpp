/*
 * Plays the clip of the object's ClipPlayer, which `OnWake` looks up; without one an error is
 * logged and the other methods do nothing.
 */
#include "game/units/effects/AnimationEffect.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/Fields.h"

REGISTER_COMPONENT(AnimationEffect);

void AnimationEffect::OnWake()
{
    anim = Object().Get<ClipPlayer>();
    if (!anim)
        return Logger::Error("there is no Animation component attached", this);

    // The clip may loop for its other users.
    std::shared_ptr<MotionClip>& clip = anim->PlaybackOf().clip;
    if (clip->loop) {
        // Looping is switched off on a private copy, and a clip that does not loop stays shared.
        clip = std::make_shared<MotionClip>(*clip);
        clip->loop = false;
    }
}

void AnimationEffect::Play()
{
    if (anim)
        anim->Play();
}

void AnimationEffect::Stop()
{
    if (anim)
        anim->Stop();
}

bool AnimationEffect::IsPlaying() const
{
    return anim && anim->IsPlaying();
}
