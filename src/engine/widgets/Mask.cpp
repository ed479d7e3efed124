/*
 * Hides by painting its rectangle with the mask blend, or reveals by entering a shared list of
 * holes while it is enabled.
 */
#include "engine/widgets/Mask.h"

#include "engine/content/Fields.h"

#include <algorithm>

namespace engine {

REGISTER_COMPONENT(Mask);

namespace {

/// A mask hides only what is drawn after it.
constexpr int BEFORE_EVERYTHING = -10000;

std::vector<Mask*> holes;

} // namespace

Mask::Mask()
{
    sortingOrder = BEFORE_EVERYTHING;
}

void Mask::Describe(Fields& field)
{
    Widget::Describe(field);
    field("size", size);
    field("kind", kind);
}

void Mask::Stretch(std::optional<float> width, std::optional<float> height)
{
    size = {width.value_or(size.x), height.value_or(size.y)};
}

const std::vector<Mask*>& Mask::Holes()
{
    return holes;
}

void Mask::OnEnable()
{
    Widget::OnEnable();
    // The list goes by the kind the mask has at this moment. `OnDisable` erases without asking for
    // the kind, which does nothing if the mask is not listed.
    if (kind == MaskKind::Reveal)
        holes.push_back(this);
}

void Mask::OnDisable()
{
    Widget::OnDisable();
    std::erase(holes, this);
}

std::span<const Quad> Mask::Paint(QuadStyle& style, float)
{
    // A mask that reveals draws nothing itself and acts only through `Holes`.
    if (kind != MaskKind::Hide)
        return {};
    style.blend = QuadBlend::Mask;
    quads = {Quad::Upright(LocalArea().Min(), LocalArea().Max())};
    return quads;
}

} // namespace engine
