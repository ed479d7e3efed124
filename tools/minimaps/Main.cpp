// Paints each map from above, north up, between the corners of Levels/Corners.

#include "engine/content/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "painting/Canvas.h"

#include <fmt/format.h>

using namespace engine;

namespace {

// Pixels along each side of the square picture.
constexpr int SIZE = 512;
constexpr std::string_view LEVEL_PREFIX = "Levels/Level_";

// Dark and pale, so that the icons stand out, and brighter where something stands.
constexpr float SATURATION = 0.7f;
constexpr float GROUND_BRIGHTNESS = 0.55f;
// Metres above the near corner. Anything higher counts as cover and is shaded by the sun.
constexpr float COVER_HEIGHT = 0.5f;

// Draw has put the negated height into z, so -z is the height in metres. Ground gets one flat
// brightness, while cover runs from 0.75 facing away from the sun to 1.25 facing it; Canvas cuts
// the colour at 1.
Vector3 Shade(const MeshVertex& point)
{
    const Color paint = point.color.ToColor();
    const Vector3 color = glm::mix(Vector3((paint.r + paint.g + paint.b) / 3), {paint.r, paint.g, paint.b}, SATURATION);
    const float sun = std::max(0.0f, glm::dot(point.normal, glm::normalize(Vector3(-0.5f, 0.8f, 0.5f))));
    return color * (-point.position.z > COVER_HEIGHT ? 0.75f + 0.5f * sun : GROUND_BRIGHTNESS);
}

void Draw(Canvas& canvas, const MeshRenderer& renderer, const SceneObject& farCorner)
{
    const SceneObject& object = renderer.Object();
    const Quaternion turn = object.Rotation();
    // The far corner is a child of the near one. Its local position serves as the span in world
    // metres, which holds only while the parent is neither turned nor scaled.
    const Vector3 nearCorner = farCorner.Parent()->Position();
    const Vector3 span = farCorner.LocalPosition();

    std::vector<MeshVertex> vertices;
    for (MeshVertex vertex : renderer.SharedMesh()->Vertices()) {
        const Vector3 metres = object.PointToWorld(vertex.position) - nearCorner;
        // A point halfway along the span lands on pixel 256 of 512. Canvas takes a lower z as
        // nearer, so the height is negated and roofs hide the floor below them.
        vertex.position = {metres.x / span.x * SIZE, metres.z / span.z * SIZE, -metres.y};
        vertex.normal = turn * vertex.normal;
        vertices.push_back(vertex);
    }
    canvas.Draw(vertices, renderer.SharedMesh()->Indices(), Shade);
}

} // namespace

int main(int argc, char** argv)
try {
    if (argc != 2)
        throw std::invalid_argument("Usage: make-minimaps FOLDER");

    const Ref<SceneObject> farCorner = Resources::LoadTemplate("Levels/Corners")->Find("MapCornerTR");
    for (const std::string& path : Resources::List("Levels")) {
        // The folder also holds templates that are not maps, such as the corners themselves.
        if (!path.starts_with(LEVEL_PREFIX))
            continue;

        // One canvas takes all meshes of a map, as its depths decide which of them is on top. The
        // next map needs a new one.
        Canvas canvas(SIZE, SIZE);
        for (const Ref<MeshRenderer>& renderer : Resources::LoadTemplate(path)->GetAllInChildren<MeshRenderer>())
            Draw(canvas, *renderer, *farCorner);
        // "Levels/Level_7" becomes "minimap_scnb_7.png".
        canvas.SavePng(fmt::format("{}/minimap_scnb_{}.png", argv[1], path.substr(LEVEL_PREFIX.size())));
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
