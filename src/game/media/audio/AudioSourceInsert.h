#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"

namespace engine {
class SoundSource;
}

/// One source of the `AudioDispatcher`'s pool. The source belongs to its object, and may be destroyed with a parent.
class AudioSourceInsert {
public:
    /// `Master` is 2D if its source was made in the hangar and 3D if not; `Crash` is always 3D, the others never are.
    NAMED_ENUM(Channel, Master, Voice, Crash, SpatialBlendOff);

    static constexpr float RECENTLY_DURATION = 20;

    /// A source on a new object below `parent`.
    static AudioSourceInsert CreateAudioSource(int id, Channel channel, const Ref<SceneObject>& parent);

    /// A source on the caller's own object, which the pool neither hands out nor removes.
    static AudioSourceInsert CreateAttachedAudioSource(Channel channel, const Ref<SceneObject>& targetObject);

    /// Adds a silent source that fades with distance as all of the game's do.
    static Ref<SoundSource> AddSource(SceneObject& object, bool is3D);

    void Play();
    bool IsPlayedRecently() const { return Time::Now() < lastPlayed + RECENTLY_DURATION; }

    Ref<SoundSource> source;
    Ref<SceneObject> initialParent;
    Channel channel;
    bool isAttachedToSpecificObject;

private:
    AudioSourceInsert(Channel channel, SceneObject& object, bool attached);

    float lastPlayed = 0;
};
