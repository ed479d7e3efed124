/*
 * Paints the built-in particle pictures from formulas, one pixel at a time, and hands them out by
 * shape. The shading is in the colour and the outline in the alpha, so a particle's own colour can
 * tint them.
 */
#include "engine/particles/ParticlePictures.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/SoftSpot.h"
#include "engine/render/Texture.h"

#include <cmath>

namespace engine {
namespace {

constexpr int SIZE = 64;

/// `paint` gives the colour at a place from -1 to 1.
Texture Paint(Color (*paint)(Vector2))
{
    Texture texture(SIZE, SIZE);
    texture.wrap = TextureWrap::Clamp;
    texture.mipmaps = true;
    for (int y = 0; y < SIZE; ++y) {
        // Dividing by SIZE - 1 puts pixel 0 at exactly -1 and pixel 63 at exactly 1.
        for (int x = 0; x < SIZE; ++x)
            texture.SetPixel(x, y, Pixel::From(paint(Vector2(x, y) * (2.0f / (SIZE - 1)) - 1.0f)));
    }
    return texture;
}

/// Overlapping balls, each a little lighter in its middle.
Color Puff(Vector2 place)
{
    static constexpr Vector3 BALLS[] = {
        {0, 0, 0.8f}, {0.4f, 0.25f, 0.52f}, {-0.35f, 0.38f, 0.47f}, {-0.42f, -0.25f, 0.5f}, {0.22f, -0.45f, 0.48f}};
    float clear = 1;
    float bulge = 0;
    for (const Vector3& ball : BALLS) {
        const float depth = 1 - Distance(place, Vector2(ball)) / ball.z;
        // Multiplies what each ball lets through: one covers at most 85%, and two together 97.75%.
        clear *= 1 - 0.85f * SmoothStep(0, 1, depth * 1.5f);
        bulge = std::max(bulge, depth);
    }
    const float light = Lerp(0.78f, 1.0f, bulge * 1.3f);
    return {light, light, light, 1 - clear};
}

Color Star(Vector2 place)
{
    const float angle = std::atan2(place.y, place.x);
    // The sine of three times the angle vanishes every 60 degrees, which makes six rays. The
    // cosine varies their length, so they end at 1 along x and at 0.85 for the other four.
    const float ray = std::pow(1 - std::abs(std::sin(angle * 3)), 1.5f) * (0.55f + 0.1f * std::cos(angle * 2));
    return Color::WHITE.WithAlpha(SmoothStep(0, 1, (1 - Length(place) / (0.35f + ray)) * 1.6f));
}

Color Chip(Vector2 place)
{
    // The largest of four slanted distances bounds a four-sided chip, whose edge fades over 1/16,
    // about two pixels.
    const float edge = std::max(
        {place.y + 0.4f * place.x, -1.4f * place.y, 0.6f * place.y - 1.3f * place.x, place.x - 0.3f * place.y});
    const float light = place.x > place.y * 0.5f ? 0.7f : 1;
    return {light, light, light, Clamp01((0.75f - edge) * 16)};
}

Color Ring(Vector2 place)
{
    const float radius = Length(place);
    // The two ramps meet at a radius of 0.88, where the ring is fully opaque.
    return Color::WHITE.WithAlpha(SmoothStep(0, 1, (radius - 0.5f) / 0.38f) * SmoothStep(0, 1, (1 - radius) / 0.12f));
}

} // namespace

const Texture& PictureOf(ParticleShape shape)
{
    // The first call paints all four, and later ones return the same textures.
    static const Texture puff = Paint(Puff), star = Paint(Star), chip = Paint(Chip), ring = Paint(Ring);
    switch (shape) {
    case ParticleShape::Puff:
        return puff;
    case ParticleShape::Star:
        return star;
    case ParticleShape::Chip:
        return chip;
    case ParticleShape::Ring:
        return ring;
    case ParticleShape::Glow:
        break;
    }
    return SoftSpot();
}

} // namespace engine
