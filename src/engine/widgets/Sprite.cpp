/*
 * Looks up a named picture in a sheet and builds the quads that draw it. Picture resolves the name
 * on first use and keeps the result in shown, so code that reads shown has to call Picture first.
 * Setters that alter the geometry mark the quads as stale, and Paint rebuilds them when it next
 * runs. BuildQuads cuts each axis into spans, by borders or tiles, and crosses rows with columns
 * within the clip and the filled part; a partial clockwise or anticlockwise fill is built from
 * wedges instead.
 */
#include "engine/widgets/Sprite.h"

#include "engine/base/Logger.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Dock.h"

#include <algorithm>
#include <set>

namespace engine {

REGISTER_COMPONENT(Sprite);

namespace {

constexpr int MAX_TILES = 256;

/// A piece of one axis: from and to in 0 to 1 of the sprite, and the same in 0 to 1 of the picture.
struct Span {
    float from, to;
    float pictureFrom, pictureTo;

    float PictureAt(float place) const { return Lerp(pictureFrom, pictureTo, InverseLerp(from, to, place)); }
};

std::vector<Span> Slice(float length, float pictureLength, float lowBorder, float highBorder)
{
    if (lowBorder + highBorder <= 0)
        return {{0, 1, 0, 1}};

    // Borders that do not fit shrink together.
    const float whole = std::max(length, lowBorder + highBorder);
    // Example: borders 10 and 30 on a length of 20 give whole 40, so low and high are both 0.25:
    // the borders take 5 and 15, and the middle is empty.
    const float low = lowBorder / whole, high = 1 - highBorder / whole;
    const float pictureLow = lowBorder / pictureLength, pictureHigh = 1 - highBorder / pictureLength;
    return {{0, low, 0, pictureLow}, {low, high, pictureLow, pictureHigh}, {high, 1, pictureHigh, 1}};
}

std::vector<Span> Tile(float length, float pictureLength)
{
    std::vector<Span> spans;
    // The last tile may reach past 1 and is cut in BuildQuads: length 250 and picture 100 give
    // steps of 0.4, and the third tile ends at 1.2. The lower bound limits the count to MAX_TILES.
    const float step = std::max(pictureLength / length, 1.f / MAX_TILES);
    for (int i = 0; i * step < 1; ++i)
        spans.push_back({i * step, (i + 1) * step, 0, 1});
    return spans;
}

Rect FilledPart(FillDirection direction, float amount)
{
    switch (direction) {
    case FillDirection::Right:
        return {0, 0, amount, 1};
    case FillDirection::Left:
        return {1 - amount, 0, amount, 1};
    case FillDirection::Up:
        return {0, 0, 1, amount};
    case FillDirection::Down:
        return {0, 1 - amount, 1, amount};
    default:
        return {0, 0, 1, 1};
    }
}

/// Where a clock's hand meets the edge of the square from 0 to 1.
Vector2 RimPoint(float turns)
{
    const Vector2 hand(std::sin(turns * 2 * PI), std::cos(turns * 2 * PI));
    // Dividing by the longer side moves the point from the circle to the square: 0 turns give
    // (0.5, 1), an eighth gives (1, 1).
    return hand / std::max(std::abs(hand.x), std::abs(hand.y)) / 2.f + 0.5f;
}

void WarnOnce(const std::string& text, const Sprite& sprite)
{
    static std::set<std::string> said;
    if (said.insert(text).second)
        Logger::Warning(text, &sprite);
}

} // namespace

void Sprite::Describe(Fields& field)
{
    Widget::Describe(field);
    field("name", name);
    field("sheet", sheetName);
    field("size", size);
    field("borders", borders);
    field("fit", fit);
    field("clip", clip);
    field("fill", fill);
    field("fillDirection", fillDirection);
    field("additive", additive);
    if (sheetName.starts_with('#'))
        sheet = SpriteSheet::Find(sheetName);
    // A name that no longer matches the shown picture is looked up again by the next Picture.
    isLookedUp = isLookedUp && shown && shown->name == name;
}

std::shared_ptr<SpriteSheet> Sprite::Sheet() const
{
    const auto found = SpriteSheet::Find(sheetName);
    if (!found)
        WarnOnce(fmt::format("There is no sprite sheet '{}'", sheetName), *this);
    return found ? found : SpriteSheet::Find("");
}

bool Sprite::Choose(const std::shared_ptr<SpriteSheet>& from, std::string_view picture) const
{
    for (const auto& candidate : {from, SpriteSheet::Find("")}) {
        if (candidate && candidate->Has(picture)) {
            // shown points at the picture but shares ownership of its sheet, so the picture cannot
            // vanish while it is shown.
            shown = {candidate, &candidate->At(candidate->IndexOf(picture))};
            return isLookedUp = true;
        }
    }
    WarnOnce(fmt::format("There is no sprite '{}'", picture), *this);
    return false;
}

const SpritePicture* Sprite::Picture() const
{
    if (!isLookedUp && !name.empty())
        Choose(Sheet(), name);
    // Set after a failure as well, so that a missing picture is not searched for at each call.
    isLookedUp = true;
    return shown.get();
}

int Sprite::PictureIndex() const
{
    return Sheet()->IndexOf(name);
}

bool Sprite::SetPicture(std::string_view picture)
{
    return SetPicture(Sheet(), picture);
}

bool Sprite::SetPicture(int index)
{
    const auto from = Sheet();
    if (index >= 0 && index < from->Count())
        return SetPicture(from, from->At(index).name);
    WarnOnce(fmt::format("There is no sprite number {}", index), *this);
    return false;
}

bool Sprite::SetPicture(const std::shared_ptr<SpriteSheet>& newSheet, std::string_view picture)
{
    // A failed choice returns before anything is changed, so the old picture stays.
    if (!Choose(newSheet, picture))
        return false;
    name = shown->name;
    sheet = newSheet;
    sheetName = sheet ? sheet->Name() : "";
    quadsAreStale = true;
    return true;
}

void Sprite::SetSheet(const std::shared_ptr<SpriteSheet>& newSheet)
{
    // Resolves the name in the old sheet while that is still known, so its picture stays on view
    // if the new sheet lacks the name.
    Picture();
    sheet = newSheet;
    sheetName = sheet ? sheet->Name() : "";
    if (sheet && sheet->Has(name))
        SetPicture(sheet, name);
}

void Sprite::SetTexture(const std::shared_ptr<Texture>& texture)
{
    if (!texture) {
        name.clear();
        shown = nullptr;
        SetSheet(nullptr);
        return;
    }
    const std::string picture = texture->name.empty() ? "texture" : texture->name;
    const Rect whole = Rect::FromMinMax({0, 0}, Vector2(texture->Width(), texture->Height()));
    // This changes the texture itself, and so for others that use it.
    texture->wrap = TextureWrap::Clamp;
    SetPicture(SpriteSheet::Make(texture, {{picture, whole}}), picture);
}

std::shared_ptr<Texture> Sprite::GetTexture() const
{
    return Picture() ? shown->texture : nullptr;
}

Vector2 Sprite::Size() const
{
    return size ? *size : Picture() ? shown->size : Vector2(0);
}

void Sprite::SetSize(Vector2 value)
{
    if (size == value)
        return;
    size = value;
    quadsAreStale = true;
    Dock::FitChildren(Object());
}

void Sprite::UsePictureSize()
{
    size.reset();
    quadsAreStale = true;
    Dock::FitChildren(Object());
}

void Sprite::Stretch(std::optional<float> width, std::optional<float> height)
{
    // width and height are meant after scaling: 200 at scale 2 stores 100. The floor keeps a scale
    // of 0 from dividing by zero.
    const Vector2 factor = glm::max(glm::abs(scale), 1e-6f);
    SetSize({width ? *width / factor.x : Size().x, height ? *height / factor.y : Size().y});
}

Vector4 Sprite::Borders() const
{
    return borders ? *borders : Picture() ? shown->borders : Vector4(0);
}

void Sprite::SetBorders(Vector4 value)
{
    borders = value;
    quadsAreStale = true;
}

void Sprite::SetFit(SpriteFit value)
{
    fit = value;
    quadsAreStale = true;
}

void Sprite::SetClipRect(Rect value)
{
    clip = value;
    quadsAreStale = true;
}

void Sprite::SetFillAmount(float amount)
{
    fill = Clamp01(amount);
    quadsAreStale = true;
}

void Sprite::SetFillDirection(FillDirection direction)
{
    fillDirection = direction;
    quadsAreStale = true;
}

Vector2 Sprite::ShownSize() const
{
    if (fit != SpriteFit::Contain || !Picture() || shown->size.x <= 0 || shown->size.y <= 0)
        return Size();
    // The smaller factor fits both axes: a 50 by 50 picture in 200 by 100 has factors 4 and 2 and
    // shows at 100 by 100. A negative size keeps its sign, which mirrors the picture.
    const Vector2 factors = glm::abs(Size()) / shown->size;
    return shown->size * std::min(factors.x, factors.y) * glm::sign(Size());
}

Rect Sprite::UnscaledArea() const
{
    return AnchoredArea(Size(), anchor);
}

Rect Sprite::TrimmedArea() const
{
    const Rect area = AnchoredArea(ShownSize(), anchor);
    const Rect inked = Picture() ? shown->inked : Rect{};
    // inked is a part from 0 to 1 of the picture: 0.25 to 0.75 of an area from -100 to 100 is -50
    // to 50.
    return Scaled(Rect::FromMinMax(area.Min() + area.Size() * inked.Min(), area.Min() + area.Size() * inked.Max()));
}

void Sprite::BuildQuads()
{
    quads.clear();
    const Vector2 extent = ShownSize();
    const Vector2 length = glm::abs(extent);
    if (!(length.x > 0 && length.y > 0 && fill > 0))
        return;

    const Vector2 start = -extent * AnchorFraction(anchor);
    const auto vertex = [&](Vector2 place, Vector2 inPicture) {
        return QuadVertex{{(start + extent * place) * scale, 0},
                          shown->region.Min() + shown->region.Size() * inPicture};
    };

    if (fill < 1 && (fillDirection == FillDirection::Clockwise || fillDirection == FillDirection::Anticlockwise)) {
        constexpr float EIGHTH = 0.125f;
        const float way = fillDirection == FillDirection::Clockwise ? 1 : -1;
        const QuadVertex hub = vertex(Vector2(0.5f), Vector2(0.5f));
        // The rim is straight within each eighth, so a wedge needs just its two ends there: a fill
        // of 0.3 makes wedges to 0.125, 0.25 and 0.3. The hub is given twice to make a quad of a
        // triangle.
        for (float turns = 0; turns < fill; turns += EIGHTH) {
            const Vector2 from = RimPoint(turns * way), to = RimPoint(std::min(turns + EIGHTH, fill) * way);
            quads.push_back({{hub, hub, vertex(from, from), vertex(to, to)}});
        }
        return;
    }

    const Vector4 edge = Borders();
    const bool tiles = fit == SpriteFit::Tile;
    const auto columns = tiles ? Tile(length.x, shown->size.x) : Slice(length.x, shown->size.x, edge.x, edge.z);
    const auto rows = tiles ? Tile(length.y, shown->size.y) : Slice(length.y, shown->size.y, edge.y, edge.w);
    const Rect window = clip.Intersection(FilledPart(fillDirection, fill));
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            const Rect cell = Rect::FromMinMax({column.from, row.from}, {column.to, row.to});
            const Vector2 low = glm::max(cell.Min(), window.Min()), high = glm::min(cell.Max(), window.Max());
            const auto corner = [&](float x, float y) {
                return vertex({x, y}, {column.PictureAt(x), row.PictureAt(y)});
            };
            // Drops empty spans and cells outside the window. A cell that the window cuts gets its
            // picture places from PictureAt, so its picture is cropped and not squeezed.
            if (low.x < high.x && low.y < high.y)
                quads.push_back(
                    {{corner(low.x, low.y), corner(high.x, low.y), corner(high.x, high.y), corner(low.x, high.y)}});
        }
    }
}

std::span<const Quad> Sprite::Paint(QuadStyle& style, float)
{
    style.texture = Picture() ? shown->GetTexture() : nullptr;
    // Returning here leaves quadsAreStale set and keeps BuildQuads, which reads shown unchecked,
    // from running without a picture.
    if (!style.texture)
        return {};
    style.tint = GetColor();
    style.blend = additive ? QuadBlend::Additive : QuadBlend::Alpha;
    if (std::exchange(quadsAreStale, false))
        BuildQuads();
    return quads;
}

} // namespace engine
