#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A decoded sound. It is a resource: `Resources::Load<SoundClip>("Sounds/Interface/Click")`.
class SoundClip {
public:
    /// `samples` are interleaved, in one or two channels.
    SoundClip(int channels, int sampleRate, std::vector<std::int16_t> samples);

    /// Throws if the file is damaged or holds more than ten minutes.
    static std::shared_ptr<SoundClip> FromBytes(std::string_view bytes);
    static constexpr std::string_view EXTENSIONS[] = {".wav", ".ogg"};

    /// In seconds.
    float Length() const;
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    std::span<const std::int16_t> Samples() const { return samples; }

    std::string name;

private:
    int channels;
    int sampleRate;
    std::vector<std::int16_t> samples;
};

} // namespace engine
