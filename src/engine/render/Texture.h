#pragma once

#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/render/GpuKey.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class ContentNode;

/// A colour as textures and vertices store it. Alpha is not premultiplied.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

constexpr Pixel WHITE_PIXEL{255, 255, 255, 255};

enum class TextureFormat { Rgba, Rgb };
NAMED_ENUM(TextureFilter, Point, Bilinear, Trilinear);
NAMED_ENUM(TextureWrap, Repeat, Clamp);

/// A picture in main memory, usable without a window and on a worker. Rows run from the bottom up, so that
/// pixel (0, 0) and texture coordinate (0, 0) are the lower left corner. Changes show in the next frame drawn.
class Texture {
public:
    static constexpr int MAX_SIDE = 8192;

    /// Transparent black (black for `Rgb`). Throws unless both sides are within 1 to MAX_SIDE.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba);
    /// Takes the pixels, rows from the bottom up; an `Rgb` one makes them opaque. Throws on a size that the other
    /// refuses, and unless there are `width` x `height` of them.
    Texture(int width, int height, TextureFormat format, std::vector<Pixel> pixels);

    /// Decodes a PNG or JPEG file; none when it is damaged, of another kind, or larger than MAX_SIDE.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);
    std::string EncodePng() const;
    /// 75 is the encoder's usual quality.
    std::string EncodeJpeg(int quality = DEFAULT_JPEG_QUALITY) const;
    static constexpr int DEFAULT_JPEG_QUALITY = 75;

    /// As a resource it has mip-maps, and a damaged file is none with a warning.
    static constexpr std::string_view EXTENSIONS[] = {".png", ".jpg", ".jpeg"};
    static std::shared_ptr<Texture> FromBytes(std::string_view bytes);
    static std::shared_ptr<Texture> FromContent(const ContentNode& node);

    int Width() const { return width; }
    int Height() const { return height; }
    TextureFormat Format() const { return format; }

    /// Scales the picture to the new size. Throws on a size that the constructor refuses.
    void Resize(int newWidth, int newHeight);

    /// These throw when the place is not inside the texture or the block is not `blockWidth` x `blockHeight` pixels.
    Pixel PixelAt(int x, int y) const;
    void SetPixel(int x, int y, Pixel pixel);
    void WriteBlock(int x, int y, int blockWidth, int blockHeight, std::span<const Pixel> block);
    void Fill(Pixel pixel);
    std::span<const Pixel> Pixels() const { return pixels; }

    const GpuKey& Key() const { return key; }
    /// For the drawing code: the rows [first, end) that were written since it last asked.
    std::pair<int, int> TakeChangedRows() const { return std::exchange(changedRows, {0, 0}); }

    std::string name;
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Repeat;
    bool mipmaps = false;
    int anisotropy = 1;
    float mipBias = 0;

private:
    std::string Encode(bool asJpeg, int jpegQuality) const;
    void CheckInside(int x, int y, int blockWidth, int blockHeight) const;

    int width;
    int height;
    TextureFormat format;
    std::vector<Pixel> pixels;
    GpuKey key;
    mutable std::pair<int, int> changedRows;
};

} // namespace engine
