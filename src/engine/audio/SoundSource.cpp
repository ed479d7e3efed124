/*
 * Keeps the list of what a source plays and mixes it once a frame. Play() and PlayOneShot() append
 * to the list through Begin(), which also enters the source in the Soundscape. That calls Mix(),
 * which first moves each playback's clock on and drops those that have ended, then works out one
 * VoiceMix for the source and hands it to each playback's voice. Since the clock is kept here and
 * not in the device, a voice can be given up and started again at the right place.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/LowPassFilter.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundDevice.h"
#include "engine/audio/SoundListener.h"
#include "engine/audio/Soundscape.h"
#include "engine/base/Logger.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A clip on its way. It has a voice of the device only while it can be heard.
struct Playback {
    std::shared_ptr<SoundClip> clip;
    float volumeFactor = 1;
    bool oneShot = false;
    bool begun = false;
    double second = 0;
    std::unique_ptr<DeviceVoice> voice;
};

namespace {

constexpr float INAUDIBLE = 0.001f;
constexpr float MIN_PITCH = 0.01f;
constexpr float MAX_PITCH = 10;
// Steps of frame time add up with rounding errors, so a playback this close to the end of its clip
// counts as ended.
constexpr double CLOCK_SLACK = 1e-5;

VoiceMix MixOf(const SoundSource& source)
{
    VoiceMix mix{.gain = Clamp01(source.volume) * SoundMixer::Master().Gain(source.group)};
    if (const auto filter = source.Object().Get<LowPassFilter>(); filter && filter->IsEnabled())
        mix.trebleGain = filter->TrebleGain();

    const Ref<SoundListener> listener = SoundListener::Current();
    const float blend = Clamp01(source.spatialBlend);
    if (!listener || blend == 0)
        return mix;

    const Vector3 offset = source.Object().Position() - listener->Object().Position();
    // The blend moves between no roll-off and all of it: a roll-off of 0.2 at blend 0.5 leaves 0.6
    // of the gain.
    mix.gain *= Lerp(1, source.RolloffAt(Length(offset)), blend);
    mix.direction = Normalized(listener->Object().DirectionToLocal(offset));
    // A full 3D sound with a spread of 90 degrees gets a focus of 0.75; at 360 degrees it gets 0.
    mix.focus = blend * (1 - Clamp01(source.spread / 360));
    return mix;
}

/// Tells whether it is still under way.
bool Advance(Playback& playback, double seconds, bool loop)
{
    // The first call leaves the clock at 0, so a new playback does not skip the frame time that
    // passed before it began.
    if (std::exchange(playback.begun, true))
        playback.second += seconds;
    const double length = playback.clip->Length();
    if (loop && length > 0) {
        // Keeps the overshoot, so that a loop stays in time: a clip of 2 seconds at 2.5 goes on at
        // 0.5. A clip without length never gets here and ends below, even when looping.
        playback.second = std::fmod(playback.second, length);
        return true;
    }
    return playback.second < length - CLOCK_SLACK;
}

void Voice(Playback& playback, VoiceMix mix)
{
    // The mix is this function's own copy, so the factor of one playback does not leak into the
    // next.
    mix.gain *= playback.volumeFactor;
    // Written as a negation so that a gain that is not a number also gives up the voice.
    if (!(mix.gain > INAUDIBLE))
        playback.voice = nullptr;
    else if (playback.voice)
        playback.voice->Set(mix);
    else
        playback.voice = SoundDevice::StartVoice(playback.clip, static_cast<float>(playback.second), mix);
}

} // namespace

REGISTER_COMPONENT(SoundSource);

// Both are defined here because the header only declares Playback, and a vector of them needs the
// full type to be destroyed.
SoundSource::SoundSource() = default;
SoundSource::~SoundSource() = default;

void SoundSource::Describe(Fields& field)
{
    field("clip", clip);
    field("loop", loop);
    field("playOnEnable", playOnEnable);
    field("volume", volume);
    field("pitch", pitch);
    field("group", group);
    field("spatialBlend", spatialBlend);
    field("spread", spread);
    field("rolloff", rolloff);
    field("minDistance", minDistance);
    field("maxDistance", maxDistance);
    field("rolloffCurve", rolloffCurve);
    field("spreadCurve", spreadCurve);
    field("spatialBlendCurve", spatialBlendCurve);
    field("reverbMixCurve", reverbMixCurve);
}

void SoundSource::SetClip(std::shared_ptr<SoundClip> value)
{
    // Setting the same clip again lets it play on. One-shots continue in either case.
    if (value != clip)
        StopClip();
    clip = std::move(value);
}

void SoundSource::Play()
{
    StopClip();
    Begin(clip, 1, false);
}

void SoundSource::PlayOneShot(std::shared_ptr<SoundClip> shot, float volumeFactor)
{
    Begin(std::move(shot), volumeFactor, true);
}

void SoundSource::Stop()
{
    playbacks.clear();
}

bool SoundSource::IsPlaying() const
{
    return !playbacks.empty();
}

float SoundSource::RolloffAt(float distance) const
{
    if (rolloff == Rolloff::Custom)
        return Clamp01(rolloffCurve.Evaluate(InverseLerp(0, maxDistance, distance)));
    if (distance <= minDistance)
        return 1;
    // A maximum below the minimum ends in 0 here, so the division never sees a reversed range.
    // From 1 to 5, a distance of 2 leaves 0.75.
    if (rolloff == Rolloff::Linear)
        return distance >= maxDistance ? 0 : InverseLerp(maxDistance, minDistance, distance);
    // With the default distances, 4 units leave 0.25, and from 500 on it stays at 0.002 instead of
    // falling further.
    return minDistance > 0 ? minDistance / Clamp(distance, minDistance, std::max(minDistance, maxDistance)) : 0;
}

void SoundSource::OnEnable()
{
    if (playOnEnable && clip)
        Play();
}

void SoundSource::OnDisable()
{
    Stop();
}

void SoundSource::Begin(std::shared_ptr<SoundClip> played, float volumeFactor, bool oneShot)
{
    // The flag is touched only when a clip is missing, so each source warns once at most.
    if (!played && !std::exchange(warnedOfMissingClip, true))
        Logger::Warning("The clip to play is missing.", this);

    // A neighbour's wake step may ask before this source has had its enable step.
    if (!played || !IsEnabled() || !Object().IsActiveInScene())
        return;
    playbacks.push_back({std::move(played), volumeFactor, oneShot});
    Soundscape::Add(*this);
}

void SoundSource::StopClip()
{
    std::erase_if(playbacks, [](const Playback& playback) { return !playback.oneShot; });
}

void SoundSource::Mix(double seconds)
{
    // There is no return here: the rest runs over an empty list, and the Soundscape then finds
    // nothing playing and lets the source go.
    if (!IsActiveAndEnabled())
        Stop();

    // A pitch of zero, below zero or not a number becomes the minimum, so the clock always moves
    // forward.
    const float speed = pitch > MIN_PITCH ? std::min(pitch, MAX_PITCH) : MIN_PITCH;
    std::erase_if(playbacks,
                  [&](Playback& playback) { return !Advance(playback, seconds * speed, loop && !playback.oneShot); });
    // The clocks have moved on by now, so playbacks also end on time without a device.
    if (!SoundDevice::IsOpen())
        return;

    VoiceMix mix = MixOf(*this);
    mix.pitch = speed;
    for (Playback& playback : playbacks) {
        mix.loop = loop && !playback.oneShot;
        Voice(playback, mix);
    }
}

} // namespace engine
