/*
 * Builds a seamless noise picture in two passes. Heights adds up octaves of smoothly blended
 * random lattices, and MakeNoiseTexture then maps the sums to the pattern's colours, either by
 * blending or in hard steps. The pattern is checked before Heights runs, which relies on at least
 * one cell and a bounded number of octaves for its remainders and shifts.
 */
#include "engine/render/NoiseTexture.h"

#include "engine/base/Math.h"

#include <random>

namespace engine {
namespace {

std::vector<float> Heights(const NoisePattern& pattern)
{
    std::vector<float> heights(static_cast<std::size_t>(pattern.size) * pattern.size);
    // One generator serves all octaves in turn, so the same pattern gives the same heights again.
    std::mt19937 chance(pattern.seed);
    float strength = 1;
    for (int octave = 0; octave < pattern.octaves; ++octave, strength *= pattern.roughness) {
        // Capped at one cell per pixel, since a finer lattice would have points that no pixel
        // shows.
        const int cells = std::min(pattern.cells << octave, pattern.size);
        std::vector<float> lattice(static_cast<std::size_t>(cells) * cells);
        std::ranges::generate(lattice, [&] { return static_cast<float>(chance() % 1024) * strength; });

        // Shifted against each other, the octaves hide the grid that they stand on.
        const float shift = 0.37f * static_cast<float>(octave);
        const auto locate = [&](int pixel) {
            const float place = static_cast<float>(pixel * cells) / static_cast<float>(pattern.size) + shift;
            const int cell = static_cast<int>(place);
            const float within = place - static_cast<float>(cell);
            return std::tuple(cell % cells, (cell + 1) % cells, within * within * (3 - 2 * within));
        };
        for (int y = 0; y < pattern.size; ++y) {
            const auto [low, high, up] = locate(y);
            for (int x = 0; x < pattern.size; ++x) {
                const auto [left, right, across] = locate(x);
                const float lower = Lerp(lattice[low * cells + left], lattice[low * cells + right], across);
                const float upper = Lerp(lattice[high * cells + left], lattice[high * cells + right], across);
                heights[y * pattern.size + x] += Lerp(lower, upper, up);
            }
        }
    }
    return heights;
}

} // namespace

Texture MakeNoiseTexture(const NoisePattern& pattern)
{
    constexpr int MAX_OCTAVES = 12;
    if (pattern.cells < 1 || pattern.cells > pattern.size || pattern.octaves < 1 || pattern.octaves > MAX_OCTAVES ||
        pattern.colors.size() < 2)
        throw std::invalid_argument("noise needs 1 to 'size' cells, 1 to 12 octaves and at least two colours");

    Texture texture(pattern.size, pattern.size);
    texture.mipmaps = true;
    const std::vector<float> heights = Heights(pattern);
    const auto [lowest, highest] = std::ranges::minmax(heights);
    const int last = CountOf(pattern.colors) - 1;

    std::vector<float> borders;
    if (pattern.steps) {
        // Sorted as a copy, because the order of `heights` is the order of the pixels. Borders
        // taken at equal ranks give the colours equal areas: with two colours and 16384 pixels,
        // the one border is ranked[8192].
        std::vector<float> ranked = heights;
        std::ranges::sort(ranked);
        for (int color = 1; color <= last; ++color)
            borders.push_back(ranked[ranked.size() * color / pattern.colors.size()]);
    }

    std::vector<Pixel> pixels;
    for (const float height : heights) {
        // With steps, the place is the number of borders not above the height, a whole number, so
        // the blend below yields a pure colour.
        const float place = pattern.steps
                                ? static_cast<float>(std::ranges::upper_bound(borders, height) - borders.begin())
                                : InverseLerp(lowest, highest, height) * static_cast<float>(last);
        // The highest place equals `last`. Held at last - 1, it blends fully to the last colour
        // instead of reading past the end.
        const int below = std::min(static_cast<int>(place), last - 1);
        pixels.push_back(
            Pixel::From(Lerp(pattern.colors[below], pattern.colors[below + 1], place - static_cast<float>(below))));
    }
    texture.WriteBlock(0, 0, pattern.size, pattern.size, pixels);
    return texture;
}

} // namespace engine
