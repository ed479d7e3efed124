#include "engine/physics/Shape.h"

#include "engine/physics/Conversions.h"
#include "engine/render/Mesh.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <numbers>

namespace engine {

namespace {

constexpr float THINNEST = 1e-4f;
constexpr float BOX_MARGIN = 0.02f;
constexpr float SAME_SIZE = 1e-4f;
constexpr int PRISM_SIDES = 8;

struct LocalTouch {
    float distance;
    Vector3 normal;
};

// Bullet casts a ray at a convex shape by iterating, which is ten times slower than these and centimetres off on
// something as large as the ground.

std::optional<LocalTouch> EnterBox(Vector3 origin, Vector3 direction, Vector3 halfSize)
{
    LocalTouch entry{-INFINITE, {}};
    float exit = INFINITE;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > halfSize[axis])
                return std::nullopt;
            continue;
        }
        const float facing = direction[axis] < 0 ? 1 : -1;
        const float near = (facing * halfSize[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-facing * halfSize[axis] - origin[axis]) / direction[axis]);
        if (near > entry.distance) {
            entry = {near, {}};
            entry.normal[axis] = facing;
        }
    }
    if (entry.distance < 0 || entry.distance > exit)
        return std::nullopt;
    return entry;
}

/// Where a line first comes within `radius` of the origin. The direction may have any length.
std::optional<float> EnterBall(Vector3 origin, Vector3 direction, float radius)
{
    const float squaredLength = SquaredLength(direction);
    if (squaredLength == 0)
        return std::nullopt;
    const float closest = -Dot(origin, direction) / squaredLength;
    const float squaredDepth = radius * radius - SquaredLength(origin + direction * closest);
    if (squaredDepth < 0)
        return std::nullopt;
    return closest - std::sqrt(squaredDepth / squaredLength);
}

std::optional<LocalTouch> EnterCapsule(Vector3 origin, Vector3 direction, float halfLength, float radius)
{
    const auto fromAxis = [&](Vector3 point) {
        return WithY(point, point.y - std::clamp(point.y, -halfLength, halfLength));
    };
    if (SquaredLength(fromAxis(origin)) < radius * radius)
        return std::nullopt;

    float nearest = INFINITE;
    const auto side = EnterBall(WithY(origin, 0), WithY(direction, 0), radius);
    if (side && *side >= 0 && std::abs(origin.y + direction.y * *side) <= halfLength)
        nearest = *side;
    for (const float end : {-halfLength, halfLength}) {
        if (const auto cap = EnterBall(WithY(origin, origin.y - end), direction, radius); cap && *cap >= 0)
            nearest = std::min(nearest, *cap);
    }
    if (nearest == INFINITE)
        return std::nullopt;
    return LocalTouch{nearest, Normalized(fromAxis(origin + direction * nearest))};
}

bool ConvexOverlap(const btConvexShape& first, const btTransform& firstPose, const btConvexShape& second,
                   const btTransform& secondPose)
{
    // This measures between the cores; the margin of a sphere or capsule is its radius.
    btGjkEpaSolver2::sResults gap;
    if (btGjkEpaSolver2::Distance(&first, firstPose, &second, secondPose,
                                  secondPose.getOrigin() - firstPose.getOrigin(), gap))
        return gap.distance <= first.getMargin() + second.getMargin();
    return gap.status == btGjkEpaSolver2::sResults::Penetrating;
}

bool Overlap(const btConvexShape& convex, const btTransform& convexPose, const btCollisionShape& other,
             const btTransform& otherPose)
{
    if (other.isConvex())
        return ConvexOverlap(convex, convexPose, static_cast<const btConvexShape&>(other), otherPose);

    struct TriangleTest : btTriangleCallback {
        const btConvexShape* convex;
        btTransform pose;
        bool found = false;

        void processTriangle(btVector3* corners, int, int) override
        {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0);
            found = found || ConvexOverlap(*convex, pose, triangle, btTransform::getIdentity());
        }
    } test;
    test.convex = &convex;
    test.pose = otherPose.inverseTimes(convexPose);
    btVector3 low, high;
    convex.getAabb(test.pose, low, high);
    static_cast<const btConcaveShape&>(other).processAllTriangles(&test, low, high);
    return test.found;
}

/// `rim` goes round the y axis at height 0.
void AppendPrism(std::span<const Vector3> rim, float halfHeight, std::vector<Vector3>& triangles)
{
    const Vector3 up = Axis::UP * halfHeight;
    for (size_t corner = 0; corner < rim.size(); ++corner) {
        const Vector3 a = rim[corner];
        const Vector3 b = rim[(corner + 1) % rim.size()];
        triangles.insert(triangles.end(), {a - up, b - up, b + up, a - up, b + up, a + up});
        if (corner > 0 && corner + 1 < rim.size())
            triangles.insert(triangles.end(), {rim[0] + up, a + up, b + up, rim[0] - up, b - up, a - up});
    }
}

} // namespace

bool ShapeForm::IsNearly(const ShapeForm& other) const
{
    const Vector4 mine(size, radius);
    const Vector4 change = glm::abs(mine - Vector4(other.size, other.radius));
    return kind == other.kind && mesh == other.mesh &&
           glm::all(glm::lessThanEqual(change, glm::max(glm::abs(mine), 1.f) * SAME_SIZE));
}

/// A mesh's triangles at the collider's scale, which Bullet reads but doesn't own.
struct Shape::Surface {
    std::vector<Vector3> corners;
    btTriangleMesh triangles;

    Surface(const Mesh& mesh, Vector3 scale)
    {
        for (const std::uint32_t index : mesh.Indices())
            corners.push_back(mesh.Vertices()[index].position * scale);
        if (scale.x * scale.y * scale.z < 0)
            std::ranges::reverse(corners);
        for (size_t first = 0; first + 3 <= corners.size(); first += 3)
            triangles.addTriangle(ToNative(corners[first]), ToNative(corners[first + 1]), ToNative(corners[first + 2]));
    }
};

Shape::Shape(ShapeForm newForm) : form(std::move(newForm))
{
    switch (form.kind) {
    case ShapeForm::Kind::Box: {
        const Vector3 halfSize = glm::max(form.size, THINNEST);
        native = std::make_unique<btBoxShape>(ToNative(halfSize));
        native->setMargin(std::min(native->getMargin(), BOX_MARGIN));
        break;
    }
    case ShapeForm::Kind::Capsule:
        if (form.size.y > THINNEST)
            native = std::make_unique<btCapsuleShape>(std::max(form.radius, THINNEST), 2 * form.size.y);
        else
            native = std::make_unique<btSphereShape>(std::max(form.radius, THINNEST));
        break;
    case ShapeForm::Kind::Triangles:
        surface = std::make_unique<Surface>(*form.mesh, form.size);
        native = std::make_unique<btBvhTriangleMeshShape>(&surface->triangles, true);
        break;
    }
}

Shape::~Shape() = default;

Bounds Shape::WorldBounds() const
{
    if (form.kind == ShapeForm::Kind::Capsule)
        return {position, 2.f * (glm::abs(rotation * form.size) + form.radius)};
    btVector3 low, high;
    native->getAabb(ToNative(position, rotation), low, high);
    return Bounds::FromMinMax(FromNative(low), FromNative(high));
}

float Shape::Volume() const
{
    if (form.kind == ShapeForm::Kind::Capsule)
        return std::numbers::pi_v<float> * form.radius * form.radius * (2 * form.size.y + form.radius * 4 / 3);
    return form.kind == ShapeForm::Kind::Box ? 8 * form.size.x * form.size.y * form.size.z : 0;
}

std::optional<Shape::Touch> Shape::Raycast(const Ray& ray, float maxDistance) const
{
    if (surface)
        return RaycastMesh(ray, maxDistance);

    const Quaternion toLocal = glm::conjugate(rotation);
    const Vector3 origin = toLocal * (ray.origin - position);
    const Vector3 direction = toLocal * ray.direction;
    const auto entry = form.kind == ShapeForm::Kind::Box ? EnterBox(origin, direction, form.size)
                                                         : EnterCapsule(origin, direction, form.size.y, form.radius);
    if (!entry || entry->distance > maxDistance)
        return std::nullopt;
    return Touch{entry->distance, ray.PointAt(entry->distance), rotation * entry->normal};
}

std::optional<Shape::Touch> Shape::RaycastMesh(const Ray& ray, float maxDistance) const
{
    struct Nearest : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        std::optional<Vector3> normal;

        btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override
        {
            normal = FromNative(hitNormal);
            return fraction;
        }
    };

    const float length = std::min(maxDistance, Distance(ray.origin, WorldBounds().center) + Length(WorldBounds().size));
    const btTransform toLocal = ToNative(position, rotation).inverse();
    Nearest nearest(toLocal * ToNative(ray.origin), toLocal * ToNative(ray.PointAt(length)),
                    btTriangleRaycastCallback::kF_FilterBackfaces);
    static_cast<btBvhTriangleMeshShape&>(*native).performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (!nearest.normal)
        return std::nullopt;
    const float distance = nearest.m_hitFraction * length;
    return Touch{distance, ray.PointAt(distance), rotation * *nearest.normal};
}

std::optional<Shape::Touch> Shape::SweepSphere(const Ray& ray, float radius, float maxDistance) const
{
    if (OverlapsSphere(ray.origin, radius))
        return std::nullopt;

    const Bounds bounds = WorldBounds();
    const float length = std::min(maxDistance, Distance(ray.origin, bounds.center) + Length(bounds.size));
    const btTransform from = ToNative(ray.origin, NO_ROTATION);
    const btTransform to = ToNative(ray.PointAt(length), NO_ROTATION);
    const btSphereShape sphere(radius);
    btCollisionObject target;
    btCollisionWorld::ClosestConvexResultCallback nearest(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, from, to, &target, native.get(), ToNative(position, rotation), nearest,
                                        0);
    if (!nearest.hasHit())
        return std::nullopt;
    return Touch{nearest.m_closestHitFraction * length, FromNative(nearest.m_hitPointWorld),
                 FromNative(nearest.m_hitNormalWorld)};
}

bool Shape::Overlaps(const Shape& other) const
{
    if (surface)
        return !other.surface && other.Overlaps(*this);
    return Overlap(static_cast<const btConvexShape&>(*native), ToNative(position, rotation), *other.native,
                   ToNative(other.position, other.rotation));
}

bool Shape::OverlapsSphere(Vector3 centre, float radius) const
{
    return Overlap(btSphereShape(radius), ToNative(centre, NO_ROTATION), *native, ToNative(position, rotation));
}

void Shape::AppendTriangles(std::vector<Vector3>& triangles) const
{
    const size_t first = triangles.size();
    const Vector3 size = form.size;
    if (surface) {
        triangles.insert(triangles.end(), surface->corners.begin(), surface->corners.end());
    } else if (form.kind == ShapeForm::Kind::Box) {
        const Vector3 rim[] = {{size.x, 0, size.z}, {-size.x, 0, size.z}, {-size.x, 0, -size.z}, {size.x, 0, -size.z}};
        AppendPrism(rim, size.y, triangles);
    } else {
        Vector3 rim[PRISM_SIDES];
        for (int side = 0; side < PRISM_SIDES; ++side)
            rim[side] = AngleAxis(360.f * side / PRISM_SIDES, Axis::UP) * (Axis::FORWARD * form.radius);
        AppendPrism(rim, size.y + form.radius, triangles);
    }
    for (Vector3& corner : std::span(triangles).subspan(first))
        corner = position + rotation * corner;
}

} // namespace engine
