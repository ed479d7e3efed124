/*
 * Plays clips through OpenAL, on the loudspeakers or on a loopback device that renders on demand.
 * Open and OpenRecorder put an Output in the shared `output`, which owns the device, its context,
 * the clips' buffers and the sources. StartVoice takes a source from it and wraps it in a Voice,
 * whose destructor hands the source back for reuse. Voices hold the Output too, so after Close the
 * device stays open until the last of them is gone.
 */
#include "engine/audio/SoundDevice.h"

#include "engine/audio/SoundClip.h"
#include "engine/base/Logger.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <map>
#include <stdexcept>

namespace engine {
namespace {

constexpr int MAX_VOICES = 64;
constexpr float MAX_GAIN = 4;
constexpr int RECORDER_RATE = 44100;

/// The open device and what was made on it. Voices share it, so that it outlives them.
class Output {
public:
    Output(ALCdevice* device, const ALCint* attributes) : device(device), context(alcCreateContext(device, attributes))
    {
        // The destructor copes with a missing context, and Adopt then drops the whole object.
        if (!context)
            return;
        alcMakeContextCurrent(context);
        // OpenAL is not to weaken sounds by distance; loudness comes from the mix alone.
        alDistanceModel(AL_NONE);
        alGenFilters(1, &filter);
        alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    }

    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    ~Output()
    {
        if (context) {
            // No voice is left by now, since each holds the output, and their sources are back in
            // this list. Sources go before buffers, because OpenAL refuses to delete a buffer that
            // is attached to one.
            alDeleteSources(CountOf(idleSources), idleSources.data());
            for (const auto& [clip, buffer] : buffers)
                alDeleteBuffers(1, &buffer);
            alDeleteFilters(1, &filter);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
    }

    ALuint BufferOf(const std::shared_ptr<SoundClip>& clip)
    {
        // A clip that is new here gets an entry of 0, which stands for no buffer yet. If decoding
        // throws, the 0 remains and the next call tries again.
        ALuint& buffer = buffers[clip];
        if (buffer == 0) {
            // The device keeps its own copy, so the decoded samples live only as long as this.
            const std::vector<std::int16_t> samples = clip->Samples();
            alGenBuffers(1, &buffer);
            alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                         static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->SampleRate());
        }
        return buffer;
    }

    void DropUnusedBuffers()
    {
        // A voice holds its clip until its source has let go of the buffer, so a buffer in use is
        // not deleted here.
        std::erase_if(buffers, [](const auto& entry) {
            if (entry.first.expired())
                alDeleteBuffers(1, &entry.second);
            return entry.first.expired();
        });
    }

    /// 0 if there is none left.
    ALuint TakeSource()
    {
        ALuint source = 0;
        if (!idleSources.empty()) {
            source = idleSources.back();
            idleSources.pop_back();
        } else if (sourcesMade < MAX_VOICES) {
            ++sourcesMade;
            alGenSources(1, &source);
            // Positions are relative to the listener, as the directions in a mix are.
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
            // OpenAL would otherwise cap the gain at 1.
            alSourcef(source, AL_MAX_GAIN, MAX_GAIN);
        }
        return source;
    }

    void GiveBack(ALuint source)
    {
        // Stopped first, since the buffer of a playing source can't be changed.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        idleSources.push_back(source);
    }

    ALCdevice* const device;
    ALCcontext* const context;
    ALuint filter = 0; ///< A source copies its settings, so one serves all.

private:
    // The weak keys keep no clip alive, and ordering them by owner still works once they have
    // expired.
    std::map<std::weak_ptr<SoundClip>, ALuint, std::owner_less<>> buffers;
    std::vector<ALuint> idleSources;
    int sourcesMade = 0;
};

/// The radius of a ball one unit away that is heard as widely as `focus` asks.
float RadiusFor(float focus)
{
    // A focus of 1 gives radius 0, a point. At 0.5 both formulas give 1, where the ball just
    // reaches the listener, and 0.25 gives 2. The lower bound of 0.01 keeps the radius at 50 or
    // less.
    return focus >= 0.5f ? std::sin((1 - focus) * PI) : 0.5f / std::max(focus, 0.01f);
}

class Voice final : public DeviceVoice {
public:
    Voice(std::shared_ptr<Output> output, ALuint source, std::shared_ptr<SoundClip> clip)
        : output(std::move(output)), source(source), clip(std::move(clip))
    {
        // The parameters have been moved from and hide the members of the same name, hence
        // `this->`.
        alSourcei(source, AL_BUFFER, static_cast<ALint>(this->output->BufferOf(this->clip)));
    }

    ~Voice() override { output->GiveBack(source); }

    void Set(const VoiceMix& mix) override
    {
        alSourcef(source, AL_GAIN, std::min(mix.gain, MAX_GAIN));
        alSourcef(source, AL_PITCH, mix.pitch);
        alSourcei(source, AL_LOOPING, mix.loop);

        // The device's space is right-handed.
        const Vector3 place = mix.focus > 0 ? mix.direction : Vector3();
        // Flipping z turns (0, 0, 1) into (0, 0, -1), which is straight ahead for OpenAL's default
        // listener. Without focus the source sits at the listener itself and has no direction.
        alSource3f(source, AL_POSITION, place.x, place.y, -place.z);
        alSourcef(source, AL_SOURCE_RADIUS, mix.focus > 0 ? RadiusFor(mix.focus) : 0);

        alFilterf(output->filter, AL_LOWPASS_GAINHF, mix.trebleGain);
        // The source takes the filter's settings at this call, so it must follow the change above
        // each time.
        alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(output->filter));
    }

private:
    std::shared_ptr<Output> output;
    ALuint source;
    std::shared_ptr<SoundClip> clip;
};

std::shared_ptr<Output> output;

void Adopt(ALCdevice* device, const ALCint* attributes)
{
    output = device ? std::make_shared<Output>(device, attributes) : nullptr;
    // Dropping an output without a context closes its device again.
    if (output && !output->context)
        output = nullptr;
}

} // namespace

void SoundDevice::Open()
{
    if (output)
        return;
    Adopt(alcOpenDevice(nullptr), nullptr);
    if (!output)
        Logger::Info("There is no sound device, so the game is silent.");
}

void SoundDevice::Close()
{
    output = nullptr;
}

bool SoundDevice::IsOpen()
{
    return output != nullptr;
}

void SoundDevice::SetPaused(bool paused)
{
    if (output)
        (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(output->device);
}

std::unique_ptr<DeviceVoice> SoundDevice::StartVoice(const std::shared_ptr<SoundClip>& clip, float fromSecond,
                                                     const VoiceMix& mix)
{
    const ALuint source = output ? output->TakeSource() : 0;
    if (source == 0)
        return nullptr;
    auto voice = std::make_unique<Voice>(output, source, clip);
    // The mix and the starting point are set before playing, so that not even the first moment
    // sounds wrong.
    voice->Set(mix);
    alSourcef(source, AL_SEC_OFFSET, fromSecond);
    alSourcePlay(source);
    return voice;
}

void SoundDevice::DropUnusedClips()
{
    if (output)
        output->DropUnusedBuffers();
}

void SoundDevice::OpenRecorder()
{
    // Pairs of a name and a value, ended by 0. Two floats a frame match the Vector2 that Record
    // fills.
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             ALC_FREQUENCY,
                             RECORDER_RATE,
                             0};
    // Unlike Open, this replaces an output that is already there.
    Close();
    Adopt(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

std::vector<Vector2> SoundDevice::Record(float seconds)
{
    if (!output)
        throw std::logic_error("The sound recorder is not open");
    // Half a second gives 22,050 frames.
    std::vector<Vector2> frames(ToInteger<size_t>(seconds * RECORDER_RATE));
    alcRenderSamplesSOFT(output->device, frames.data(), CountOf(frames));
    return frames;
}

} // namespace engine
