/*
 * Turns one sprite description into a picture of premultiplied pixels. A layer becomes two
 * functions of a point in interface units, one for how far the point is covered and one for its
 * colour, and PaintLayer samples them at the pixel centres and blends the result over what is
 * there. Shapes are signed distances, so soft edges, strokes and blur all come from one number.
 * Mesh profiles take their own route through PaintProfile, and the shadow comes last because it is
 * made from the finished alpha.
 */
#include "Painter.h"

#include "Glyphs.h"
#include "Node.h"
#include "Profile.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>

namespace {

constexpr float DEFAULT_SIZE = 64;
constexpr float LARGEST_SIDE = 1024;
constexpr std::string_view KEYS[] = {"size",    "border",  "density", "layers",   "like",  "shadow", "icon", "text",
                                     "font",    "height",  "box",     "radius",   "cut",   "circle", "line", "stroke",
                                     "polygon", "blur",    "color",   "gradient", "to",    "at",     "turn", "erase",
                                     "rows",    "columns", "profile", "zoom",     "origin"};

/// Gives a value for a point in interface units from the layer's centre.
template <class T>
using Field = std::function<T(glm::vec2)>;

glm::vec2 ReadPair(const Node& node)
{
    const auto numbers = node.Numbers(2);
    return {numbers[0], numbers[1]};
}

std::vector<glm::vec2> ReadPoints(const Node& node)
{
    if (node.items.size() < 2)
        node.Fail("expected a list of points");
    std::vector<glm::vec2> points;
    points.reserve(node.items.size());
    for (const Node& point : node.items)
        points.push_back(ReadPair(point));
    return points;
}

/// "#RRGGBB", "#RRGGBBAA" or a colour of the theme, each with an optional opacity in per cent: "accent/40".
glm::vec4 ReadColor(const Node& node, const Node& theme)
{
    const size_t slash = node.text.find('/');
    std::string hex = node.text.substr(0, slash);
    // Names of the theme are tried first; a text that is none of them must be a hex colour itself.
    if (const Node* named = theme["color"].Find(hex))
        hex = named->text;
    if (hex.size() == 7)
        hex += "FF";
    uint32_t bits = 0;
    if (hex.size() != 9 || hex[0] != '#' || std::from_chars(&hex[1], &hex[9], bits, 16).ptr != &hex[9])
        node.Fail("'" + node.text + "' is no colour");
    glm::vec4 color = glm::vec4(bits >> 24, bits >> 16 & 255, bits >> 8 & 255, bits & 255) / 255.f;
    // The opacity scales the alpha that is already there: "#FF000080/50" ends at about 0.25. The
    // temporary node borrows the place, so a bad number is reported with its line.
    if (slash != std::string::npos)
        color.a *= Node{.text = node.text.substr(slash + 1), .place = node.place}.Number() / 100;
    return color;
}

float DistanceToLine(glm::vec2 point, const std::vector<glm::vec2>& points)
{
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 1; i < points.size(); ++i) {
        const glm::vec2 edge = points[i] - points[i - 1];
        const glm::vec2 offset = point - points[i - 1];
        // The nearest spot on the edge, as a share of its length and held to its ends. From (0, 0)
        // to (4, 0), the point (5, 3) gives 20 / 16, which becomes 1, so it is measured from (4,
        // 0). The tiny minimum keeps an edge of no length from dividing by zero.
        const float along = glm::clamp(glm::dot(offset, edge) / std::max(glm::dot(edge, edge), 1e-9f), 0.f, 1.f);
        nearest = std::min(nearest, glm::length(offset - edge * along));
    }
    return nearest;
}

Field<float> Polygon(std::vector<glm::vec2> corners)
{
    corners.push_back(corners.front());
    return [corners](glm::vec2 point) {
        bool inside = false;
        for (size_t i = 1; i < corners.size(); ++i) {
            const glm::vec2& a = corners[i - 1];
            const glm::vec2& b = corners[i];
            // Counts the edges that a ray to the right crosses. An odd count means inside, so the
            // corners may run either way round. The first test also rules out level edges, for
            // which the division would be by zero.
            if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
                inside = !inside;
        }
        return DistanceToLine(point, corners) * (inside ? -1 : 1);
    };
}

Field<float> Box(const Node& layer, glm::vec2 half)
{
    if (const Node* cuts = layer.Find("cut")) {
        // Clockwise from the top left; a single number cuts that corner and the opposite one.
        auto cut = cuts->Numbers(4);
        // Index 0 is the top left and 2 the bottom right, so those two stay cut.
        if (cuts->items.empty())
            cut[1] = cut[3] = 0;
        const float x = half.x, y = half.y;
        return Polygon({{-x, y - cut[0]},
                        {-x + cut[0], y},
                        {x - cut[1], y},
                        {x, y - cut[1]},
                        {x, -y + cut[2]},
                        {x - cut[2], -y},
                        {-x + cut[3], -y},
                        {-x, -y + cut[3]}});
    }
    // Measures a box shrunk by the radius and then grows it again, which rounds the corners. With
    // a half size of 10 by 10 and a radius of 4, the point (10, 0) gives 4 - 4 = 0, on the edge,
    // while (10, 10) gives 5.66 - 4 = 1.66, outside.
    return [half, radius = layer.Number("radius", 0)](glm::vec2 point) {
        const glm::vec2 outside = glm::abs(point) - half + radius;
        return glm::length(glm::max(outside, 0.f)) + std::min(std::max(outside.x, outside.y), 0.f) - radius;
    };
}

/// The distance to the layer's outline, negative inside. A layer that names no shape is a box of the whole picture.
Field<float> ReadOutline(const Node& layer, glm::vec2 size)
{
    // A line is an open path with round ends and its stroke centred on it; it wins over the other
    // shapes.
    if (const Node* line = layer.Find("line"))
        return [points = ReadPoints(*line), width = layer.Number("stroke", 2)](glm::vec2 point) {
            return DistanceToLine(point, points) - width / 2;
        };

    Field<float> shape;
    if (const Node* circle = layer.Find("circle"))
        shape = [radius = circle->Number()](glm::vec2 point) { return glm::length(point) - radius; };
    else if (const Node* polygon = layer.Find("polygon"))
        shape = Polygon(ReadPoints(*polygon));
    else
        shape = Box(layer, (layer.Find("box") ? ReadPair(layer["box"]) : size) / 2.f);

    const float half = layer.Number("stroke", 0) / 2;
    if (half <= 0)
        return shape;
    // The stroke lies inside the outline. With a stroke of 4, distances of 0 and -4 both give 0
    // and -2 gives -2, so a band 4 wide remains and the middle is hollow.
    return [shape, half](glm::vec2 point) { return std::abs(shape(point) + half) - half; };
}

Field<float> ReadCoverage(const Node& layer, const Node& theme, glm::vec2 size, float density)
{
    const Node* icon = layer.Find("icon");
    const Node* text = layer.Find("text");
    if (icon || text) {
        // Without a height, an icon takes the whole shorter side of the picture and a text 0.6 of
        // it.
        const float pixels = layer.Number("height", std::min(size.x, size.y) * (icon ? 1 : 0.6f)) * density;
        const Node* font = layer.Find("font");
        return [density, stencil = icon ? IconStencil(theme["iconFont"], *icon, pixels)
                                        : TextStencil(theme["fonts"][font ? font->text : "heading"], *text, pixels)](
                   glm::vec2 point) { return stencil.At(point * density); };
    }
    // Without blur the edge fades over one pixel, half covered where the outline meets the pixel's
    // centre; the density turns units into pixels for this. A blur of 8 fades from full at 4 units
    // inside to nothing at 4 units outside.
    return [outline = ReadOutline(layer, size), density, blur = layer.Number("blur", 0)](glm::vec2 point) {
        return blur > 0 ? glm::smoothstep(0.f, 1.f, 0.5f - outline(point) / blur)
                        : glm::clamp(0.5f - outline(point) * density, 0.f, 1.f);
    };
}

/// How far along a direction a point is, from 0 to 1.
Field<float> Progress(const Node& direction, glm::vec2 size)
{
    if (direction.text == "down")
        return [size](glm::vec2 point) { return 0.5f - point.y / size.y; };
    if (direction.text == "right")
        return [size](glm::vec2 point) { return 0.5f + point.x / size.x; };
    // Reaches 1 at the middle of each side and about 1.41 in the corners, so callers clamp it.
    if (direction.text == "out")
        return [size](glm::vec2 point) { return glm::length(point / size) * 2; };
    direction.Fail("a gradient runs 'down', 'right' or 'out'");
}

Field<glm::vec4> ReadPaint(const Node& layer, const Node& theme, glm::vec2 size)
{
    // Bands and gradients span the box where there is one, not the whole picture.
    if (layer.Find("box"))
        size = ReadPair(layer["box"]);
    for (const auto& [key, direction] : {std::pair("rows", "down"), std::pair("columns", "right")}) {
        const Node* bands = layer.Find(key);
        if (!bands || bands->items.empty())
            continue;
        std::vector<glm::vec4> colors;
        colors.reserve(bands->items.size());
        for (const Node& band : bands->items)
            colors.push_back(ReadColor(band, theme));
        return [colors, progress = Progress({.text = direction}, size)](glm::vec2 point) {
            // With 4 bands, a progress of 0.3 gives 1.2 and so band 1. The clamp keeps a progress
            // of 1, and points beyond the sides, within the list.
            return colors[std::clamp(int(progress(point) * colors.size()), 0, int(colors.size()) - 1)];
        };
    }

    const glm::vec4 from = layer.Find("color") ? ReadColor(layer["color"], theme) : glm::vec4(1);
    if (!layer.Find("to"))
        return [from](glm::vec2) { return from; };
    return [from, to = ReadColor(layer["to"], theme),
            progress = Progress(layer.Find("gradient") ? layer["gradient"] : Node{.text = "down"}, size)](
               glm::vec2 point) { return glm::mix(from, to, glm::clamp(progress(point), 0.f, 1.f)); };
}

void CheckKeys(const Node& layer)
{
    if (layer.items.empty() && !layer.text.empty())
        layer.Fail("expected something like { icon: star }");
    for (const Node& entry : layer.items)
        if (std::ranges::find(KEYS, entry.key) == std::end(KEYS))
            entry.Fail("a sprite has no '" + entry.key + "'");
}

/// A mesh of the content, seen from its side. Each part is lit from above and has a dark edge.
void PaintProfile(const Node& layer, const Node& theme, float density, Picture& picture)
{
    // The place of the theme's root is its path and line, as in "content/theme.yaml:1". Taking the
    // parent drops the file name together with the line and leaves the folder that the meshes are
    // read from.
    const std::filesystem::path content = std::filesystem::path(theme.place).parent_path();
    const Node mesh = Node::Load(content / (layer["profile"].text + ".yaml"));
    const glm::vec2 origin = ReadPair(layer["origin"]);
    const float zoom = layer["zoom"].Number();

    for (ProfilePart& part : ProfileOf(mesh)) {
        glm::vec2 low(picture.resolution), high(0);
        for (glm::vec2& corner : part.outline) {
            // Puts the origin at the picture's centre. At zoom 10, size 64 and density 2, a corner
            // 1 to the right of the origin and 2 above it lands on (84, 104).
            corner = ((corner - origin) * zoom + picture.size / 2.f) * density;
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        const Field<float> outline = Polygon(part.outline);
        const glm::vec3 color = glm::pow(glm::vec3(ReadColor(*part.color, theme)), glm::vec3(0.42f));
        // One pixel of margin takes in the soft edge, and the limits keep a part that sticks out
        // of the picture from reaching past its pixels.
        const glm::ivec2 first = glm::max(glm::ivec2(low) - 1, 0);
        const glm::ivec2 last = glm::min(glm::ivec2(high) + 1, picture.resolution - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const float depth = -outline(glm::vec2(x, y) + 0.5f);
                const float light = glm::mix(0.85f, 1.3f, (float(y) - low.y) / (high.y - low.y + 1)) *
                                    glm::mix(0.6f, 1.f, glm::clamp(depth / density, 0.f, 1.f));
                // Parts come from far to near, so nearer ones cover those behind them.
                picture.At(x, y) = glm::mix(picture.At(x, y), glm::vec4(glm::min(color * light, 1.f), 1),
                                            glm::clamp(depth + 0.5f, 0.f, 1.f));
            }
        }
    }
}

void PaintLayer(const Node& layer, const Node& theme, float density, Picture& picture)
{
    CheckKeys(layer);
    if (layer.Find("profile"))
        return PaintProfile(layer, theme, density, picture);

    const Field<float> coverage = ReadCoverage(layer, theme, picture.size, density);
    const Field<glm::vec4> paint = ReadPaint(layer, theme, picture.size);
    const glm::vec2 centre = picture.size / 2.f + (layer.Find("at") ? ReadPair(layer["at"]) : glm::vec2(0));
    const float turn = glm::radians(layer.Number("turn", 0));
    // Takes the turn back out of a point before the layer is asked about it, which makes the layer
    // itself appear turned counterclockwise. glm fills matrices column by column.
    const glm::mat2 turnBack(std::cos(turn), -std::sin(turn), std::sin(turn), std::cos(turn));
    const bool erases = layer.Find("erase") && layer["erase"].text == "true";

    for (int y = 0; y < picture.resolution.y; ++y) {
        for (int x = 0; x < picture.resolution.x; ++x) {
            const glm::vec2 point = turnBack * ((glm::vec2(x, y) + 0.5f) / density - centre);
            const float covered = coverage(point);
            if (covered <= 0)
                continue;
            const glm::vec4 color = paint(point);
            const glm::vec4 added = erases ? glm::vec4(0) : glm::vec4(glm::vec3(color), 1);
            // The added colour has alpha 1 and the weight carries the opacity, which keeps the
            // pixels premultiplied: white at weight 0.5 over an empty pixel gives 0.5 in all four
            // channels. Erasing mixes towards zero in the same way.
            picture.At(x, y) = glm::mix(picture.At(x, y), added, covered * color.a);
        }
    }
}

/// A soft dark halo, which keeps a light picture readable against the sky.
void AddShadow(int reach, Picture& picture)
{
    Picture blurred = picture;
    // Averaging along x and then along y gives the mean of a square, 2 * reach + 1 pixels a side,
    // with far fewer reads than visiting the whole square.
    for (const glm::ivec2& step : {glm::ivec2(1, 0), glm::ivec2(0, 1)}) {
        // A pass reads from a copy, so that it never averages values it has just written.
        const Picture source = blurred;
        for (int y = 0; y < picture.resolution.y; ++y) {
            for (int x = 0; x < picture.resolution.x; ++x) {
                float sum = 0;
                for (int i = -reach; i <= reach; ++i) {
                    const glm::ivec2 at =
                        glm::clamp(glm::ivec2(x, y) + step * i, glm::ivec2(0), picture.resolution - 1);
                    sum += source.At(at.x, at.y).a;
                }
                blurred.At(x, y).a = sum / float(2 * reach + 1);
            }
        }
    }
    // Only alpha grows, and as the colours are premultiplied, this adds black behind them. An
    // empty pixel with a blurred alpha of 0.5 gets 0.6, and the shadow's own strength stops at
    // 0.7.
    for (size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i].a += (1 - picture.pixels[i].a) * std::min(blurred.pixels[i].a * 1.2f, 0.7f);
}

} // namespace

Picture Paint(const Node& description, const Node& theme)
{
    CheckKeys(description);
    Picture picture{.name = description.key};
    picture.size = description.Find("size") ? ReadPair(description["size"]) : glm::vec2(DEFAULT_SIZE);
    if (const Node* border = description.Find("border")) {
        const auto sides = border->Numbers(4);
        picture.borders = {sides[0], sides[1], sides[2], sides[3]};
    }

    // Small pictures are often shown enlarged, so they get two pixels to the unit.
    const float longest = std::max(picture.size.x, picture.size.y);
    const float density = description.Number("density", longest <= DEFAULT_SIZE ? 2 : 1);
    picture.resolution = glm::round(picture.size * density);
    if (std::min(picture.resolution.x, picture.resolution.y) < 1 || longest * density > LARGEST_SIDE)
        description.Fail("a sprite has between 1 and 1024 pixels a side");
    picture.pixels.assign(static_cast<size_t>(picture.resolution.x) * picture.resolution.y, glm::vec4(0));

    const Node* layers = description.Find("layers");
    if (layers)
        for (const Node& layer : layers->items)
            PaintLayer(layer, theme, density, picture);
    // A sprite without layers is its own single layer. One with layers can still have an icon or a
    // text, which goes on top of them.
    if (!layers || description.Find("icon") || description.Find("text"))
        PaintLayer(description, theme, density, picture);
    // The reach is cut down to whole pixels; below one pixel there is no shadow.
    if (const int reach = int(description.Number("shadow", 0) * density); reach > 0)
        AddShadow(reach, picture);
    return picture;
}
