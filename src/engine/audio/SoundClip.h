#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A sound, kept as its file holds it until a device asks for the samples, so that a run without one never decodes
/// anything. It is a resource: `Resources::Load<SoundClip>("Sounds/Interface/Click")`.
class SoundClip {
public:
    /// `samples` are interleaved, in one or two channels.
    SoundClip(int channels, int sampleRate, std::vector<std::int16_t> samples);

    /// Reads the file's header only. Throws if that is damaged or tells of more than ten minutes.
    static std::shared_ptr<SoundClip> FromBytes(std::string_view bytes);
    static constexpr std::string_view EXTENSIONS[] = {".wav", ".ogg"};

    /// In seconds.
    float Length() const;
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    /// Decodes them anew from the file each time; a damaged end of it gives fewer.
    std::vector<std::int16_t> Samples() const;

    std::string name;

private:
    SoundClip(int channels, int sampleRate, std::int64_t frames, std::string encoded);

    int channels;
    int sampleRate;
    std::int64_t frames;
    std::vector<std::int16_t> samples; ///< Only for a clip that was made of samples.
    std::string encoded;
};

} // namespace engine
