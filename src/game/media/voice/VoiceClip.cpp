/*
 * Limits how often an announcement is heard, and plays one of its recordings at random. Play
 * stamps the time from which the next check measures its interval.
 */
#include "game/media/voice/VoiceClip.h"

#include "engine/audio/SoundClip.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/media/audio/AudioDispatcher.h"
#include "game/startup/GameData.h"

void VoiceClip::Describe(Fields& field)
{
    field.Required("eventKey", eventKey);
    field("variantSounds", variantSounds);
    field("intervalLimitSeconds", intervalLimitSeconds);
    field("triesLimit", triesLimit);
    field("priority", priority);
}

bool VoiceClip::CheckPlaybackAvailability()
{
    if (Time::Now() - lastPlayedTime < intervalLimitSeconds)
        return false;
    // With a limit of 3, the first request passes, the second is refused, and the third passes and
    // restarts the count. A limit of 0 or 1 lets each one pass.
    if (++tries < triesLimit)
        return tries == 1;

    tries = 0;
    return true;
}

void VoiceClip::Play()
{
    if (variantSounds.empty())
        return;
    // Kept, because Stop and IsPlaying refer to the recording chosen last.
    currentSound = Random::Source().Pick(variantSounds);

    if (GameData::IsHangarScene()) {
        AudioDispatcher::PlayClip(currentSound);
    } else if (const Ref<BattleCamera> camera = BattleCamera::Instance()) {
        AudioDispatcher::PlayClipAtPosition(currentSound, DEFAULT_VOICE_VOLUME_RATIO, AudioDispatcher::Channel::Voice,
                                            camera->CamTransform());
    } else {
        // Nothing was played, so the interval must not start.
        return;
    }
    lastPlayedTime = Time::Now();
}

void VoiceClip::Stop() const
{
    AudioDispatcher::Stop(currentSound);
}

bool VoiceClip::IsPlaying() const
{
    return AudioDispatcher::IsPlaying(currentSound);
}
