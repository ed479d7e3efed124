/*
 * Draws the spot once, on the first call, and hands out that same texture for the rest of the run.
 */
#include "engine/render/SoftSpot.h"

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

namespace engine {

const Texture& SoftSpot()
{
    static const Texture spot = [] {
        constexpr int SIZE = 64;
        Texture texture(SIZE, SIZE);
        texture.wrap = TextureWrap::Clamp;
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                // Pixels 0 to 63 map to -1 to 1, so distance 1 is reached at the outermost rows
                // and columns.
                const float fromMiddle = Length(Vector2(x, y) * (2.0f / (SIZE - 1)) - 1.0f);
                texture.SetPixel(x, y, Pixel::From(Color::WHITE.WithAlpha(SmoothStep(1, 0, fromMiddle))));
            }
        }
        return texture;
    }();
    return spot;
}

} // namespace engine
