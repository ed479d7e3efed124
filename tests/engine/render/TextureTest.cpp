/*
 * Checks Texture through its pixels: encoding and decoding, resizing, writing blocks and the alpha
 * of each format. Row 0 is the bottom of the picture, so RedUnderBlue has red in rows 0 and 1 and
 * blue above. Bytes that cannot be decoded give an empty result, while wrong sizes passed by a
 * caller throw.
 */
#include "engine/render/Texture.h"

#include "engine/content/Resources.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Pixel RED{255, 0, 0, 255};
// An alpha that is neither 0 nor 255 makes the PNG round trip fail if transparency is dropped or
// rounded to on and off.
constexpr Pixel CLEAR_BLUE{0, 0, 255, 55};

Texture RedUnderBlue()
{
    Texture texture(4, 4);
    texture.Fill(CLEAR_BLUE);
    texture.WriteBlock(0, 0, 4, 2, std::vector(8, RED));
    return texture;
}

TEST(Texture, SurvivesPng)
{
    const Texture original = RedUnderBlue();
    const auto decoded = Texture::Decode(original.EncodePng());
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), original.Pixels()));
}

TEST(Texture, ReadsAJpegWithItsTopRowLast)
{
    const auto decoded = Resources::Load<Texture>("Samples/WhiteOverBlack");
    ASSERT_TRUE(decoded);
    // The limits are loose because JPEG does not keep exact values.
    EXPECT_GT(decoded->PixelAt(0, 15).g, 240);
    EXPECT_LT(decoded->PixelAt(0, 0).g, 15);
}

TEST(Texture, DamagedAndEnormousPicturesAreNone)
{
    using namespace std::string_literals;
    const std::string png = RedUnderBlue().EncodePng();
    // The s suffix keeps the zero bytes inside these strings, where a plain literal would end at
    // the first one.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"a web page", "<html>404</html>"},
        {"cut off", png.substr(0, png.size() / 2)},
        {"an enormous PNG", std::string(png).replace(16, 8, "\0\1\0\0\0\1\0\0"s)},
        {"an enormous JPEG", "\xff\xd8\xff\xc0\x00\x0b\x08\xf0\x00\xf0\x00\x01\x01\x11\x00"s},
        {"a JPEG that ends after its size", "\xff\xd8\xff\xc0\x00\x0b\x08\x00\x08\x00\x08\x01\x01\x11\x00"s},
    };
    for (const auto& [why, bytes] : cases)
        EXPECT_FALSE(Texture::Decode(bytes)) << why;
}

TEST(Texture, ResizingScalesThePicture)
{
    Texture texture = RedUnderBlue();
    texture.Resize(3, 8);
    EXPECT_EQ(texture.PixelAt(2, 0), RED);
    EXPECT_EQ(texture.PixelAt(0, 7), CLEAR_BLUE);
    texture.Resize(1, 1);
    // Half the picture is red and half has no red, so the mean is 255 / 2 = 127.5.
    EXPECT_NEAR(texture.PixelAt(0, 0).r, 128, 1);
    EXPECT_THROW(texture.Resize(0, 5), std::invalid_argument);
}

TEST(Texture, ABlockMustFit)
{
    Texture texture(4, 4);
    // Column 3 plus a width of 2 reaches 5, beyond the 4 columns. The next two calls fail on the
    // count instead: 2 and 3 pixels where 2 * 2 = 4 are needed.
    EXPECT_THROW(texture.WriteBlock(3, 0, 2, 1, std::vector(2, RED)), std::out_of_range);
    EXPECT_THROW(texture.WriteBlock(0, 0, 2, 2, std::vector(2, RED)), std::invalid_argument);
    EXPECT_THROW(Texture(2, 2, TextureFormat::Rgba, std::vector(3, RED)), std::invalid_argument);
}

TEST(Texture, TakenPixelsOfAnRgbPictureAreOpaque)
{
    const Pixel seeThrough{10, 20, 30, 0};
    EXPECT_EQ(Texture(2, 1, TextureFormat::Rgb, std::vector(2, seeThrough)).PixelAt(1, 0), (Pixel{10, 20, 30, 255}));
    EXPECT_EQ(Texture(2, 1, TextureFormat::Rgba, std::vector(2, seeThrough)).PixelAt(1, 0), seeThrough);
}

} // namespace
