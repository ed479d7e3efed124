#pragma once

#include "engine/audio/SoundMixer.h"
#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {

class SoundClip;
struct Playback;

/// How a 3D sound fades beyond `minDistance`: as `minDistance` over the distance, in a line that reaches silence at
/// `maxDistance`, or by `rolloffCurve`.
NAMED_ENUM(Rolloff, Logarithmic, Linear, Custom);

/// Plays one clip, and any number of one-shots over it, at its object's place. It keeps its timing whether or not
/// anything can be heard, falls silent when it is disabled, and does not play until it is enabled again.
class SoundSource : public Component {
public:
    SoundSource();
    ~SoundSource() override;

    void Describe(Fields& field) override;

    const std::shared_ptr<SoundClip>& Clip() const { return clip; }
    /// Another clip stops the one that plays.
    void SetClip(std::shared_ptr<SoundClip> value);

    /// Plays the clip from its beginning.
    void Play();
    void PlayOneShot(std::shared_ptr<SoundClip> shot, float volumeFactor = 1);
    /// Both count the one-shots too.
    void Stop();
    bool IsPlaying() const;

    /// The share of the volume that the roll-off leaves at a distance.
    float RolloffAt(float distance) const;

    // A change of these is heard in the same frame, also in what plays already.

    bool loop = false;
    bool playOnEnable = true;
    float volume = 1; ///< From 0 to 1.
    float pitch = 1;  ///< Also the speed.
    SoundGroup group = SoundGroup::Effects;
    float spatialBlend = 0; ///< 0 is 2D and 1 is 3D.
    float spread = 0;       ///< Degrees: 0 comes from a point, 360 from all around.
    Rolloff rolloff = Rolloff::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;

    /// The curves run over the distance as a share of `maxDistance`. Only the roll-off is heard.
    Curve rolloffCurve = Curve::Linear(0, 1, 1, 0);
    Curve spreadCurve;
    Curve spatialBlendCurve;
    Curve reverbMixCurve;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Soundscape;

    void Begin(std::shared_ptr<SoundClip> played, float volumeFactor, bool oneShot);
    void StopClip();
    /// Moves its playbacks on, and tells the device how they sound now.
    void Mix(double seconds);

    std::shared_ptr<SoundClip> clip;
    std::vector<Playback> playbacks;
    bool inSoundscape = false;
    bool warnedOfMissingClip = false;
};

} // namespace engine
