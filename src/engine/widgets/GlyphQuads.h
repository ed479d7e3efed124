#pragma once

#include "engine/base/Color.h"
#include "engine/render/QuadBatch.h"

#include <vector>

namespace engine {

class GlyphAtlas;
struct Glyph;
struct TextLayout;

/// Appends a quad for each glyph of a laid-out text, drawn at `density` pixels a unit of the layout; `toUnits` turns
/// pixels into the units of the quads. Characters without a colour code take `color`. False when the atlas ran full
/// halfway: try again with a new one.
bool AddGlyphQuads(GlyphAtlas& atlas, const TextLayout& layout, float density, Vector2 toUnits, Color color,
                   std::vector<Quad>& quads);

/// Appends a bar through each run of struck-out characters on a line, drawn from the middle of `dash`, a glyph with a
/// solid stroke.
void AddStrikeQuads(GlyphAtlas& atlas, const TextLayout& layout, const Glyph& dash, float density, Vector2 toUnits,
                    Color color, std::vector<Quad>& quads);

} // namespace engine
