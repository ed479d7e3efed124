/*
 * Holds a sound either as plain samples or as the encoded bytes of its file, which libsndfile
 * decodes from memory. FromBytes opens a Decoder just to check the header, then stores a copy of
 * the bytes. Samples opens another one over that copy and reads it to the end. MemoryFile supplies
 * the callbacks through which the library sees the bytes as a file.
 */
#include "engine/audio/SoundClip.h"

#include "engine/base/Numbers.h"

#include <cstdio>
#include <fmt/format.h>
#include <sndfile.h>
#include <stdexcept>

namespace engine {
namespace {

// 28,800,000 frames, which is ten minutes at 48 kHz.
constexpr sf_count_t MAX_FRAMES = sf_count_t{10} * 60 * 48000;

/// Lets the decoder read bytes in memory as it would a file.
struct MemoryFile {
    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Size(void* self) { return std::ssize(Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).place; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self)
    {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
        // The place stays within the bytes: of 100, seeking 10 back from the end gives 90, and 10
        // past it gives 100.
        return Of(self).place = Clamp(WrappingAdd(origin, offset), 0, Size(self));
    }

    static sf_count_t Read(void* into, sf_count_t wanted, void* self)
    {
        MemoryFile& file = Of(self);
        // Copies no more than is left: 30 bytes wanted at place 90 of 100 give 10. A place beyond
        // the end would make `copy` throw.
        const auto count = static_cast<sf_count_t>(file.bytes.copy(static_cast<char*>(into), wanted, file.place));
        file.place += count;
        return count;
    }

    std::string_view bytes;
    sf_count_t place = 0;
};

/// An open decoder over bytes in memory, which it reads but doesn't own.
class Decoder {
public:
    explicit Decoder(std::string_view bytes)
        : memory{bytes}, file(sf_open_virtual(&access, SFM_READ, &format, &memory), sf_close)
    {
        if (!file)
            throw std::runtime_error(fmt::format("A sound is damaged: {}", sf_strerror(nullptr)));
        // Checked before ReadAll, which sizes its memory by these numbers.
        if (format.channels > 2 || format.frames < 0 || format.frames > MAX_FRAMES)
            throw std::runtime_error("A sound is too long or has more than two channels");
        // Samples that are too loud for 16 bits stay at the limit instead of wrapping round.
        sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    }

    const SF_INFO& Format() const { return format; }

    std::vector<std::int16_t> ReadAll()
    {
        std::vector<std::int16_t> samples(format.frames * format.channels);
        // Cut to what was really decoded: if 900 of 1000 stereo frames can be read, 2000 samples
        // shrink to 1800.
        samples.resize(sf_readf_short(file.get(), samples.data(), format.frames) * format.channels);
        return samples;
    }

private:
    MemoryFile memory;
    SF_VIRTUAL_IO access{MemoryFile::Size, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    SF_INFO format{};
    // Comes last because opening it already uses the members above.
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file;
};

} // namespace

SoundClip::SoundClip(int channels, int sampleRate, std::vector<std::int16_t> samples)
    : SoundClip(channels, sampleRate, 0, {})
{
    // The other constructor has checked the channels by now, so the division below can't be by
    // zero.
    this->samples = std::move(samples);
    frames = std::ssize(this->samples) / channels;
}

SoundClip::SoundClip(int channels, int sampleRate, std::int64_t frames, std::string encoded)
    : channels(channels), sampleRate(sampleRate), frames(frames), encoded(std::move(encoded))
{
    if (channels < 1 || channels > 2 || sampleRate <= 0)
        throw std::invalid_argument("A sound has one or two channels and a sample rate above 0");
}

std::shared_ptr<SoundClip> SoundClip::FromBytes(std::string_view bytes)
{
    const SF_INFO format = Decoder(bytes).Format();
    return std::shared_ptr<SoundClip>(
        new SoundClip(format.channels, format.samplerate, format.frames, std::string(bytes)));
}

float SoundClip::Length() const
{
    // Divided as doubles, because a float can't hold every frame count above 16,777,216 exactly.
    return static_cast<float>(static_cast<double>(frames) / sampleRate);
}

std::vector<std::int16_t> SoundClip::Samples() const
{
    if (encoded.empty())
        return samples;
    return Decoder(encoded).ReadAll();
}

} // namespace engine
