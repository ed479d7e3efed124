#pragma once

#include "game/Engine.h"
#include "game/media/voice/VoiceEventKey.h"

namespace engine {
class SoundClip;
}

/// One announcement in one language: its recordings, and how often it may be heard.
class VoiceClip {
public:
    static constexpr float DEFAULT_VOICE_VOLUME_RATIO = 2;

    void Describe(Fields& field);

    /// Counts a try, unless the interval has not passed.
    bool CheckPlaybackAvailability();

    void Play();
    void Stop() const;
    bool IsPlaying() const;

    VoiceEventKey eventKey{};
    std::vector<std::shared_ptr<SoundClip>> variantSounds;
    float intervalLimitSeconds = 0;
    int triesLimit = 0; ///< Of every so many requests the first and the last are played.
    float priority = 0; ///< An announcement interrupts one of the same or a lower priority.

private:
    float lastPlayedTime = 0;
    int tries = 0;
    std::shared_ptr<SoundClip> currentSound;
};
