/*
 * Holds pictures as rows of pixels from the bottom up and converts them from and to PNG and JPEG
 * through SDL_image. Decode asks the file's header for its size before a decoder runs, then copies
 * the surface, whose rows run from the top down, through RowOf; Encode goes the opposite way.
 * Writes through SetPixel, WriteBlock and Fill widen one range of changed rows, which the drawing
 * code takes and empties. In an Rgb texture each of these paths keeps alpha at 255.
 */
#include "engine/render/Texture.h"

#include "engine/base/Math.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <optional>
#include <span>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A word at a time, which the compiler turns into a few instructions for many pixels: a captured frame has a
/// million of them.
void MakeOpaque(std::span<Pixel> pixels)
{
    static_assert(sizeof(Pixel) == sizeof(std::uint32_t));
    constexpr Pixel ALPHA_ONLY{0, 0, 0, 255};
    std::uint32_t alpha = 0;
    // The mask is copied from a real Pixel, so alpha lands in the right byte whatever the
    // machine's byte order.
    std::memcpy(&alpha, &ALPHA_ONLY, sizeof alpha);
    for (Pixel& pixel : pixels) {
        std::uint32_t word = 0;
        std::memcpy(&word, &pixel, sizeof word);
        word |= alpha;
        std::memcpy(&pixel, &word, sizeof word);
    }
}

// Takes 64-bit numbers because a PNG header has 32-bit sides: 4294967295 must arrive as it is and
// not wrap to -1 or to something small.
bool IsUsableSize(std::int64_t width, std::int64_t height)
{
    return width >= 1 && height >= 1 && width <= Texture::MAX_SIDE && height <= Texture::MAX_SIDE;
}

std::size_t CheckedArea(int width, int height)
{
    if (!IsUsableSize(width, height))
        throw std::invalid_argument(fmt::format("A texture cannot be {} x {} pixels", width, height));
    return static_cast<std::size_t>(width) * height;
}

/// 0 beyond the end.
std::int64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length)
{
    // A cut-off header thus reads as size 0, which IsUsableSize refuses, and as no 0xff, which
    // ends the JPEG loop.
    if (at + length > bytes.size())
        return 0;
    std::int64_t number = 0;
    for (const char byte : bytes.substr(at, length))
        number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

// A tiny file can claim a size that exhausts the memory, so the header is asked before the decoder is.
bool IsUsablePng(std::string_view bytes)
{
    // The sides follow the 8-byte signature and the 8 bytes of the first chunk's length and type.
    return bytes.starts_with("\x89PNG") && IsUsableSize(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

// Walks from marker to marker until one starts a frame, since only that segment holds the size.
// Running out of bytes or meeting a marker that cannot stand before the frame counts as unusable.
bool IsUsableJpeg(std::string_view bytes)
{
    if (!bytes.starts_with("\xff\xd8"))
        return false;
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xff;) {
        const std::int64_t marker = BigEndian(bytes, at + 1, 1);
        // The three exceptions lie in the same range of numbers but carry tables or are reserved,
        // so their bytes are no size.
        const bool startsFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startsFrame)
            return IsUsableSize(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
        const bool isPadding = marker == 0xff;
        const bool hasLength = marker > 0xd9 || (marker >= 0xc0 && marker < 0xd0);
        if (!isPadding && !hasLength)
            return false;
        // The length counts its own two bytes but not the marker: a length of 16 moves on by 18.
        // Even a length of 0 moves on by 2, so the loop ends.
        at += isPadding ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return false;
}

Pixel* RowOf(const SDL_Surface& surface, int rowFromBottom)
{
    // In a surface 10 rows high, row 0 from the bottom is row 9 in memory. Rows are found by
    // pitch, as SDL may pad them.
    const std::ptrdiff_t row = surface.h - 1 - rowFromBottom;
    return reinterpret_cast<Pixel*>(static_cast<char*>(surface.pixels) + row * surface.pitch);
}

/// Scales each row to `newWidth` with a tent filter and writes it as a column, so two calls scale a picture.
std::vector<Pixel> ScaleAndTranspose(std::span<const Pixel> pixels, int width, int height, int newWidth)
{
    std::vector<Pixel> result(static_cast<std::size_t>(newWidth) * height);
    const float step = static_cast<float>(width) / static_cast<float>(newWidth);
    // When shrinking, the tent widens with the step so that no source pixel is skipped; when
    // enlarging, it stays one pixel wide to each side.
    const float reach = std::max(step, 1.0f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            // Pixel centres are matched, not corners. From 4 pixels to 2, the step is 2 and the
            // first middle 0.5; pixels 0, 1 and 2 then weigh 0.75, 0.75 and 0.25.
            const float middle = (static_cast<float>(x) + 0.5f) * step - 0.5f;
            const int last = std::min(width - 1, FloorToInt(middle + reach));
            Vector4 sum(0);
            float weights = 0;
            for (int from = std::max(0, CeilToInt(middle - reach)); from <= last; ++from) {
                const Pixel pixel = pixels[y * width + from];
                const float weight = 1 - std::abs(static_cast<float>(from) - middle) / reach;
                sum += Vector4(pixel.r, pixel.g, pixel.b, pixel.a) * weight;
                weights += weight;
            }
            // Dividing by the weights actually used keeps the edges from darkening, where part of
            // the tent hangs outside the picture. The 255 brings bytes back to the 0 to 1 that
            // Pixel::From expects.
            sum /= weights * 255;
            result[x * height + y] = Pixel::From({sum.r, sum.g, sum.b, sum.a});
        }
    }
    return result;
}

} // namespace

Pixel Pixel::From(const Color& color)
{
    // Adding a half rounds to the nearest byte: 0.5 gives 127.5 and becomes 128.
    const auto toByte = [](float share) { return ToInteger<std::uint8_t>(share * 255 + 0.5f); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Color Pixel::ToColor() const
{
    return Color::FromBytes(r, g, b, a);
}

Texture::Texture(int width, int height, TextureFormat format)
    : width(width), height(height), format(format), pixels(CheckedArea(width, height))
{
    // New pixels start with alpha 0, which Fill turns into 255 for this format.
    if (format == TextureFormat::Rgb)
        Fill({});
}

Texture::Texture(int width, int height, TextureFormat format, std::vector<Pixel> taken)
    : width(width), height(height), format(format), pixels(std::move(taken))
{
    if (pixels.size() != CheckedArea(width, height))
        throw std::invalid_argument(fmt::format("{} pixels are not {} x {}", pixels.size(), width, height));
    if (format == TextureFormat::Rgb)
        MakeOpaque(pixels);
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes)
{
    const bool isPng = IsUsablePng(bytes);
    if ((!isPng && !IsUsableJpeg(bytes)) || !std::in_range<int>(bytes.size()))
        return nullptr;

    // The decoders start up on first use, which must not happen on two workers at once.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // The stream reads the caller's bytes in place, so it is closed before this call returns them.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(isPng ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    // The size is tested again because this is what the decoder really made, and the constructor
    // below would throw where Decode promises none.
    if (!decoded || !IsUsableSize(decoded->w, decoded->h))
        return nullptr;
    const Surface converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!converted)
        return nullptr;

    auto texture =
        std::make_shared<Texture>(converted->w, converted->h, isPng ? TextureFormat::Rgba : TextureFormat::Rgb);
    for (int y = 0; y < converted->h; ++y)
        std::copy_n(RowOf(*converted, y), converted->w, &texture->pixels[static_cast<size_t>(y) * converted->w]);
    return texture;
}

std::string Texture::Encode(bool asJpeg, int jpegQuality) const
{
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!surface)
        throw std::bad_alloc();
    for (int y = 0; y < height; ++y)
        std::copy_n(&pixels[static_cast<size_t>(y) * width], width, RowOf(*surface, y));

    std::string bytes;
    SDL_RWops stream{};
    // SDL writes through this callback straight into the string. Only `write` is set, so the
    // savers get `false` and leave the stream, which lives on the stack, unclosed.
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    const int failed = asJpeg ? IMG_SaveJPG_RW(surface.get(), &stream, false, jpegQuality)
                              : IMG_SavePNG_RW(surface.get(), &stream, false);
    if (failed != 0)
        throw std::runtime_error(fmt::format("Cannot encode a picture: {}", IMG_GetError()));
    return bytes;
}

std::string Texture::EncodePng() const
{
    return Encode(false, 0);
}

std::string Texture::EncodeJpeg(int quality) const
{
    return Encode(true, quality);
}

void Texture::Resize(int newWidth, int newHeight)
{
    // Called for its exception alone, before anything has changed.
    CheckedArea(newWidth, newHeight);
    // Each pass swaps the axes. From 100 x 50 to 20 x 10, the first gives 50 x 20 and the second
    // 20 x 10, upright again.
    pixels = ScaleAndTranspose(ScaleAndTranspose(pixels, width, height, newWidth), height, newWidth, newHeight);
    width = newWidth;
    height = newHeight;
    // The pending rows were counted in the old height, so they are dropped with the old key.
    changedRows = {0, 0};
    key.Renew();
}

void Texture::CheckInside(int x, int y, int blockWidth, int blockHeight) const
{
    // Subtracting from the side instead of adding to x or y avoids overflow with huge blocks. An
    // empty block passes, even right at the edge.
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || blockWidth > width - x || blockHeight > height - y)
        throw std::out_of_range(fmt::format("{} x {} pixels at ({}, {}) are outside a texture of {} x {}", blockWidth,
                                            blockHeight, x, y, width, height));
}

Pixel Texture::PixelAt(int x, int y) const
{
    CheckInside(x, y, 1, 1);
    return pixels[y * width + x];
}

void Texture::SetPixel(int x, int y, Pixel pixel)
{
    WriteBlock(x, y, 1, 1, {&pixel, 1});
}

void Texture::WriteBlock(int x, int y, int blockWidth, int blockHeight, std::span<const Pixel> block)
{
    CheckInside(x, y, blockWidth, blockHeight);
    if (CountOf(block) != blockWidth * blockHeight)
        throw std::invalid_argument(fmt::format("{} pixels are not {} x {}", block.size(), blockWidth, blockHeight));

    const Pixel* source = block.data();
    for (int row = y; row < y + blockHeight; ++row) {
        Pixel* target = pixels.data() + std::ptrdiff_t{row} * width + x;
        std::copy_n(source, blockWidth, target);
        source += blockWidth;
        if (format == TextureFormat::Rgb)
            std::for_each_n(target, blockWidth, [](Pixel& pixel) { pixel.a = 255; });
    }

    // One range covers all the writes: row 10 and then row 40 give [10, 41), with the untouched
    // rows between. An empty range takes its start from the new block, or it would begin at 0.
    auto& [first, end] = changedRows;
    first = first < end ? std::min(first, y) : y;
    end = std::max(end, y + blockHeight);
}

void Texture::Fill(Pixel pixel)
{
    if (format == TextureFormat::Rgb)
        pixel.a = 255;
    std::ranges::fill(pixels, pixel);
    changedRows = {0, height};
}

} // namespace engine
