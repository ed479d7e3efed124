/*
 * Composes one mesh from content that describes primitives, other meshes and nested groups. Each
 * node is read into a part, which the composer checks, repeats and mirrors. Groups recurse,
 * passing their looks and their matrix down to their members. All parts end up in the same vertex,
 * index and joint lists, which are moved into the mesh at the end, so a composer makes only one.
 */
#include "engine/content/Fields.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

#include <stdexcept>

// Meshes as content writes them: groups of primitives.
namespace engine {
namespace {

using Primitives::Face;
using Primitives::Shape;

NAMED_ENUM(MaskChannel, None, R, G, B, Pattern);
NAMED_ENUM(MirrorAxis, X, Y, Z);

// Indexed by the number of a `MaskChannel`, so both must keep the same order.
constexpr Pixel MASK_WEIGHTS[] = {{}, {.r = 255}, {.g = 255}, {.b = 255}, {.a = 255}};
constexpr int MOST_SIDES = 128;
constexpr int MOST_REPEATS = 1000;

/// What a part takes over from its group.
struct Looks {
    void Describe(Fields& field)
    {
        field("color", color);
        field("shade", shade);
        field("smooth", smooth);
        field("glow", glow);
        field("mask", mask);
        field("joint", joint);
        field("sides", sides);
    }

    Color color = Color::WHITE;
    float shade = 0;
    bool smooth = false;
    float glow = 0;
    MaskChannel mask = MaskChannel::None;
    std::string joint;
    int sides = 12;
};

struct MeshPart {
    void Describe(Fields& field)
    {
        looks.Describe(field);
        field("box", box);
        field("wedge", wedge);
        field("cylinder", cylinder);
        field("cone", cone);
        field("sphere", sphere);
        field("dome", dome);
        field("capsule", capsule);
        field("quad", quad);
        field("mesh", mesh);
        field("paint", paint);
        field("parts", parts);
        field("bevel", bevel);
        field("taper", taper);
        field("at", at);
        field("rotation", rotation);
        field("scale", scale);
        field("mirror", mirror);
        field("repeat", repeat);
        field("step", step);
    }

    // `!!` turns each optional or pointer into 0 or 1. A new kind of part must be counted here
    // too, or `Add` will refuse it.
    int KindCount() const
    {
        return !!box + !!wedge + !!cylinder + !!cone + !!sphere + !!dome + !!capsule + !!quad + !!mesh + !!parts;
    }

    Looks looks;
    std::optional<Vector3> box, wedge, cylinder, cone, sphere, dome, capsule;
    std::optional<Vector2> quad;
    std::shared_ptr<Mesh> mesh;
    Color paint = Color::WHITE;
    // Kept unread, because the members need this group's looks before their own fields are read.
    std::optional<ContentNode> parts;
    float bevel = 0;
    std::optional<Vector2> taper;
    Vector3 at{0, 0, 0};
    Quaternion rotation = NO_ROTATION;
    Vector3 scale{1, 1, 1};
    std::optional<MirrorAxis> mirror;
    int repeat = 1;
    Vector3 step{0, 0, 0};
};

struct StatedBounds : Bounds {
    void Describe(Fields& field)
    {
        field("center", center);
        field.Required("size", size);
    }
};

/// A file is a group with a little more to say.
struct MeshFile : MeshPart {
    void Describe(Fields& field)
    {
        MeshPart::Describe(field);
        field("type", type);
        field("bounds", bounds);
    }

    std::string type;
    std::optional<StatedBounds> bounds;
};

// A primitive with its full extents, whose height the taper and the shade are measured against.
struct Solid {
    Shape shape;
    Vector3 size;
};

// Takes the first kind that is set; `Add` has made sure that there is only one. A cone is a
// cylinder tapered to 0.
Solid SolidOf(const MeshPart& part)
{
    using namespace Primitives;
    const int sides = part.looks.sides;
    if (part.box)
        return {Box(*part.box, part.bevel), *part.box};
    if (part.wedge)
        return {Wedge(*part.wedge), *part.wedge};
    if (part.cylinder)
        return {Cylinder(*part.cylinder, sides), *part.cylinder};
    if (part.cone)
        return {Tapered(Cylinder(*part.cone, sides), part.cone->y, Vector2(0)), *part.cone};
    if (part.sphere)
        return {Sphere(*part.sphere, sides), *part.sphere};
    if (part.dome)
        return {Dome(*part.dome, sides), *part.dome};
    if (part.capsule)
        return {Capsule(*part.capsule, sides), *part.capsule};
    // `AddOnce` sends meshes and groups elsewhere, so only a mistake in this code gets here.
    if (!part.quad)
        throw std::logic_error("a mesh or a group of parts is no solid");
    return {Sheet(*part.quad), {*part.quad, 0}};
}

/// Blends the faces that meet in a corner at a gentle angle, so that the rim of a cylinder stays sharp.
void Smooth(std::vector<MeshVertex>& vertices)
{
    // About 63 degrees. The sides of a 12-sided cylinder are 30 degrees apart (cosine 0.87) and
    // blend, while side and cap at 90 degrees (cosine 0) do not. With five sides, 72 degrees
    // apart, the edges stay sharp as well.
    constexpr float GENTLE_COSINE = 0.45f;
    // Corners meet only if their coordinates are exactly equal. All normals are collected before
    // the first is changed, so the order of the vertices does not affect which ones blend.
    std::map<std::array<float, 3>, std::vector<Vector3>> normalsAt;
    const auto place = [](const MeshVertex& vertex) {
        return std::array{vertex.position.x, vertex.position.y, vertex.position.z};
    };
    for (const MeshVertex& vertex : vertices)
        normalsAt[place(vertex)].push_back(vertex.normal);

    for (MeshVertex& vertex : vertices) {
        Vector3 sum(0);
        for (const Vector3& normal : normalsAt[place(vertex)])
            if (Dot(normal, vertex.normal) > GENTLE_COSINE)
                sum += normal;
        vertex.normal = Normalized(sum);
    }
}

/// Projects along the axis that a face looks along the most.
Vector2 TexturePlace(Vector3 point, Vector3 normal)
{
    // A normal of (0, 0.9, 0.4) looks mostly along y, so x and z become the texture place. One
    // unit of length is one unit of texture.
    const Vector3 facing = glm::abs(normal);
    if (facing.y >= facing.x && facing.y >= facing.z)
        return {point.x, point.z};
    return {facing.x > facing.z ? point.z : point.x, point.y};
}

// Gathers the parts of one mesh. Joints are numbered in the order in which they are first named.
class MeshComposer {
public:
    void Add(const MeshPart& part, const ContentNode& node, const Matrix4& group)
    {
        // The steps after these checks rely on them, so `Fail` must not return.
        if (part.KindCount() != 1)
            node.Fail("a part is one of box, wedge, cylinder, cone, sphere, dome, capsule, quad, mesh and parts");
        if (part.looks.sides < 3 || part.looks.sides > MOST_SIDES || part.repeat < 0 || part.repeat > MOST_REPEATS)
            node.Fail(fmt::format("a part has 3 to {} sides and at most {} repeats", MOST_SIDES, MOST_REPEATS));

        // A repeat of 0 is allowed and adds nothing.
        for (int copy = 0; copy < part.repeat; ++copy) {
            // The first copy stands at `at` itself: from x = 1 with a step of 2, three copies
            // stand at 1, 3 and 5.
            const Matrix4 pose = PoseMatrix(part.at + part.step * static_cast<float>(copy), part.rotation, part.scale);
            AddOnce(part, node, group * pose);
            if (part.mirror) {
                Vector3 flip(1);
                flip[EnumNumber(*part.mirror)] = -1;
                // The flip is applied after the part's pose, so it mirrors at the group's origin,
                // not the part's: a part at x = 2 gets its twin at x = -2.
                AddOnce(part, node, group * PoseMatrix(Vector3(0), NO_ROTATION, flip) * pose);
            }
        }
    }

    std::shared_ptr<Mesh> Finish(std::optional<Bounds> bounds, const ContentNode& node)
    {
        // Vertices with a joint are in that joint's space, so measuring them together would not
        // give the bounds of the whole.
        if (!joints.empty() && !bounds)
            node.Fail("a mesh with joints must state its bounds");
        // The lists grew by doubling as the parts came in, and a mesh keeps them for the whole run.
        vertices.shrink_to_fit();
        indices.shrink_to_fit();
        return std::make_shared<Mesh>(std::move(vertices), std::move(indices), std::move(joints), bounds);
    }

private:
    void AddOnce(const MeshPart& part, const ContentNode& node, const Matrix4& pose)
    {
        if (part.mesh)
            return AddMesh(part, node, pose);
        if (!part.parts)
            return AddSolid(part, node, pose);
        for (const ContentNode& item : part.parts->Items()) {
            // Starts with the group's looks, which the member's own fields then replace. A member
            // of a red group that states only its glow stays red. Bevel, taper and the other
            // fields are not passed on, and the group's placement comes in through `pose`.
            MeshPart member{.looks = part.looks};
            FieldType<MeshPart>::Read(member, item);
            Add(member, item, pose);
        }
    }

    void AddMesh(const MeshPart& part, const ContentNode& node, const Matrix4& pose)
    {
        // An index, since appending may move the vertices in memory.
        const std::size_t first = vertices.size();
        AppendTransformed(*part.mesh, pose, vertices, indices);
        for (MeshVertex& vertex : std::span(vertices).subspan(first)) {
            // Grey vertices without a mask count as unpainted, and only they take the paint: a
            // white body changes colour while its red stripe keeps its own. This must be decided
            // before the colour is overwritten.
            const bool isBare = vertex.color.r == vertex.color.g && vertex.color.g == vertex.color.b &&
                                vertex.mask == MASK_WEIGHTS[EnumNumber(Looks().mask)];
            vertex.color =
                Pixel::From(vertex.color.ToColor() * part.looks.color * (isBare ? part.paint : Color::WHITE));
            // Joint numbers hold only within their own mesh, so they are translated by name: joint
            // 1 there may be joint 3 here. Vertices without a joint take the part's.
            vertex.joint = JointNumber(vertex.joint ? part.mesh->Joints()[vertex.joint - 1] : part.looks.joint, node);
        }
    }

    void AddSolid(const MeshPart& part, const ContentNode& node, const Matrix4& pose)
    {
        auto [shape, size] = SolidOf(part);
        // Done before the normals are computed, so that these fit the slanted faces.
        if (part.taper)
            shape = Primitives::Tapered(shape, size.y, *part.taper);

        const Looks& looks = part.looks;
        MeshVertex vertex{.mask = ItemAt(MASK_WEIGHTS, EnumNumber(looks.mask)),
                          .glow = ToInteger<std::uint8_t>(looks.glow * 255)};
        std::vector<MeshVertex> corners;
        std::vector<std::uint32_t> triangles;
        for (const Face& face : shape) {
            const auto first = static_cast<std::uint32_t>(corners.size());
            // Splits a face into a fan around its first corner, which needs a convex face. Four
            // corners from 4 on give 4 5 6 and 4 6 7.
            for (std::uint32_t corner = 2; corner < face.size(); ++corner)
                triangles.insert(triangles.end(), {first, first + corner - 1, first + corner});

            vertex.normal = Primitives::NormalOf(face);
            for (const Vector3& point : face) {
                // Darkens from top to bottom: with a shade of 0.4, light is 1 at the top, 0.8
                // halfway down and 0.6 at the bottom.
                const float light = 1 - looks.shade * InverseLerp(size.y / 2, -size.y / 2, point.y);
                vertex.position = point;
                vertex.color = Pixel::From((looks.color * light).WithAlpha(looks.color.a));
                // A quad shows its texture once, from 0 to 1 across its size. Other solids are
                // projected from their place in the whole mesh, so that a pattern runs on from
                // part to part.
                vertex.uv = part.quad ? Vector2(point) / *part.quad + 0.5f
                                      : TexturePlace(MultiplyPoint(pose, point), MultiplyVector(pose, vertex.normal));
                corners.push_back(vertex);
            }
        }
        // Before the solid joins the rest, so that it never blends with its neighbours and its
        // scale does not alter the angles.
        if (looks.smooth)
            Smooth(corners);

        const std::size_t first = vertices.size();
        // Going through a temporary mesh checks the indices and leaves normals and mirrored
        // triangles to `AppendTransformed`.
        AppendTransformed(Mesh(std::move(corners), std::move(triangles)), pose, vertices, indices);
        const std::uint8_t joint = JointNumber(looks.joint, node);
        for (MeshVertex& added : std::span(vertices).subspan(first))
            added.joint = joint;
    }

    std::uint8_t JointNumber(const std::string& name, const ContentNode& node)
    {
        if (name.empty())
            return 0;
        const auto index = std::ranges::find(joints, name) - joints.begin();
        // An unknown name gives the length of the list. With 31 joints that is 31 and fails, while
        // the known ones, at 0 to 30, still pass.
        if (index == Mesh::MAX_JOINTS)
            node.Fail(fmt::format("a mesh has at most {} joints", Mesh::MAX_JOINTS));
        if (index == std::ssize(joints))
            joints.push_back(name);
        // One more than the index, as 0 stands for the renderer's own object.
        return static_cast<std::uint8_t>(index + 1);
    }

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::string> joints;
};

} // namespace

std::shared_ptr<Mesh> Mesh::FromContent(const ContentNode& node)
{
    if (!node.MayBeOfType("Mesh"))
        return nullptr;

    const auto file = node.As<MeshFile>();
    MeshComposer composer;
    // The file itself is the outermost part, so it too must be of exactly one kind, and its own
    // placement, repeats and mirror apply.
    composer.Add(file, node, Matrix4(1));
    return composer.Finish(file.bounds, node);
}

} // namespace engine
