/*
 * Holds the geometry behind the physics queries: ray casts, ball sweeps, overlap tests, bounds,
 * volumes and triangle lists for boxes, capsules and meshes. Casts are turned into the shape's own
 * frame, solved there, and their normals turned back; distances need no conversion because
 * rotation keeps lengths. Boxes and capsules are cast at with closed formulas, while meshes rely
 * on Bullet's triangle tree to pick candidate triangles, and Bullet's iterating solver serves the
 * overlap pairs that have no formula. A ball sweep is treated as a ray of the ball's centre
 * against a shape grown by its radius.
 */
#include "engine/physics/Shape.h"

#include "engine/physics/Conversions.h"
#include "engine/render/Mesh.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <array>
#include <numbers>

namespace engine {

namespace {

// The least half size or radius handed to Bullet, so that a flat box or a capsule without radius
// still has some thickness. A capsule whose half length is no more than this counts as a ball.
constexpr float THINNEST = 1e-4f;
constexpr float BOX_MARGIN = 0.02f;
constexpr float SAME_SIZE = 1e-4f;
constexpr int PRISM_SIDES = 8;

struct LocalTouch {
    float distance;
    Vector3 normal;
};

// Bullet casts a ray or a ball at a convex shape by iterating, which is ten times slower than these and centimetres off
// on something as large as the ground.

std::optional<LocalTouch> EnterBox(Vector3 origin, Vector3 direction, Vector3 halfSize)
{
    // Each axis gives the stretch of the ray between two opposite faces, and the box is where the
    // stretches overlap, from the latest entry to the earliest exit. From x = -5 towards +x at a
    // box of half size 1, the entry is (-1 + 5) / 1 = 4 and the exit 6, with the normal towards
    // -x.
    LocalTouch entry{-INFINITE, {}};
    float exit = INFINITE;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces is between them along its whole length or nowhere, and
        // there is nothing to divide by.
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
    // A negative entry means that the ray starts inside or past the box, and neither counts as a
    // hit. An entry after the exit means that the stretches don't overlap.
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
    // The entry is the closest point less half the chord. From (-5, 3, 0) along +x with radius 5,
    // closest is 5, the squared depth 25 - 9 = 16 and the result 5 - 4 = 1. It counts in lengths
    // of the direction, and it is negative if the line enters behind the start, which the callers
    // have to sort out.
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
    // A start inside gives no hit. Without this check, a ray starting in the straight part could
    // still find a cap further along.
    if (SquaredLength(fromAxis(origin)) < radius * radius)
        return std::nullopt;

    float nearest = INFINITE;
    // Dropping y turns the straight part into a circle. The distance still fits the full ray,
    // since the flattened direction keeps its shortened length. A hit beyond the straight part is
    // left to the caps.
    const auto side = EnterBall(WithY(origin, 0), WithY(direction, 0), radius);
    if (side && *side >= 0 && std::abs(origin.y + direction.y * *side) <= halfLength)
        nearest = *side;
    for (const float end : {-halfLength, halfLength}) {
        // Whole balls will do for the caps: they lie inside the capsule, so entering one can't
        // come before entering the capsule.
        if (const auto cap = EnterBall(WithY(origin, origin.y - end), direction, radius); cap && *cap >= 0)
            nearest = std::min(nearest, *cap);
    }
    if (nearest == INFINITE)
        return std::nullopt;
    return LocalTouch{nearest, Normalized(fromAxis(origin + direction * nearest))};
}

/// Where a ball on a ray first touches the segment `from`-`to`: the ray against a capsule around it.
std::optional<LocalTouch> EnterRod(Vector3 origin, Vector3 direction, Vector3 from, Vector3 to, float radius)
{
    std::optional<LocalTouch> nearest;
    // Entries behind the start are dropped. A start already within radius of the segment isn't
    // recognised, so the caller has to rule it out, as SweepSphere does with OverlapsSphere.
    const auto offer = [&](float distance, Vector3 normal) {
        if (distance >= 0 && (!nearest || distance < nearest->distance))
            nearest = LocalTouch{distance, normal};
    };

    const Vector3 axis = to - from;
    const float length = Length(axis);
    if (length > 0) {
        const Vector3 along = axis / length;
        const Vector3 start = origin - from;
        // Taking away the part along the rod leaves a view from its end, where the side is a
        // circle, as in EnterCapsule. The value of reached then tells how far along the segment
        // the hit lies. A segment without length has only its ends.
        const Vector3 flatStart = start - along * Dot(start, along);
        const Vector3 flatDirection = direction - along * Dot(direction, along);
        if (const auto side = EnterBall(flatStart, flatDirection, radius)) {
            const float reached = Dot(start + direction * *side, along);
            if (reached >= 0 && reached <= length)
                offer(*side, Normalized(flatStart + flatDirection * *side));
        }
    }
    for (const Vector3& end : {from, to}) {
        if (const auto cap = EnterBall(origin - end, direction, radius))
            offer(*cap, Normalized(origin + direction * *cap - end));
    }
    return nearest;
}

/// Where a ball on a ray first touches a box, which is where its centre meets the box grown round by `radius`.
std::optional<LocalTouch> SweepBox(Vector3 origin, Vector3 direction, Vector3 halfSize, float radius)
{
    std::optional<LocalTouch> nearest;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0)
            continue;
        const float facing = direction[axis] < 0 ? 1 : -1;
        // The face is moved out by the radius: with half size 1, radius 0.5 and a ball coming from
        // x = -5 towards +x, the centre stops at -1.5 after 3.5. This counts only while the centre
        // is over the flat face itself, as the grown box is round beyond its border.
        const float distance = (facing * (halfSize[axis] + radius) - origin[axis]) / direction[axis];
        const Vector3 centre = origin + direction * distance;
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        if (distance < 0 || std::abs(centre[u]) > halfSize[u] || std::abs(centre[v]) > halfSize[v])
            continue;
        if (!nearest || distance < nearest->distance) {
            nearest = LocalTouch{distance, {}};
            nearest->normal[axis] = facing;
        }
    }
    // The grown box is convex, so a ray enters it at a single place, and a hit on a face can't be
    // beaten by an edge.
    if (nearest)
        return nearest;

    // Past the faces, the ball can only meet an edge or a corner.
    for (int axis = 0; axis < 3; ++axis) {
        // Three axes with four pairs of signs make the twelve edges. The edge runs along axis, u
        // and v say which of the four it is, and the round ends of the rods cover the corners.
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (const float signU : {-1.f, 1.f}) {
            for (const float signV : {-1.f, 1.f}) {
                Vector3 end;
                end[u] = signU * halfSize[u];
                end[v] = signV * halfSize[v];
                Vector3 start = end;
                start[axis] = -halfSize[axis];
                end[axis] = halfSize[axis];
                const auto edge = EnterRod(origin, direction, start, end, radius);
                if (edge && (!nearest || edge->distance < nearest->distance))
                    nearest = edge;
            }
        }
    }
    return nearest;
}

/// Where a ball on a ray first touches a triangle, from either side.
std::optional<LocalTouch> SweepTriangle(Vector3 origin, Vector3 direction, const Vector3 (&corners)[3], float radius)
{
    const Vector3 across = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    // A triangle without area has no normal, and normalizing would divide by zero.
    if (SquaredLength(across) == 0)
        return std::nullopt;
    Vector3 normal = Normalized(across);
    float height = Dot(origin - corners[0], normal);
    if (height < 0) {
        normal = -normal;
        height = -height;
    }
    const float approach = -Dot(direction, normal);
    // With the normal turned to the ball's side, the centre has to come down to a height of
    // radius: from height 5 with radius 1, straight down, that takes 4. A ball that is lower
    // already without overlapping is beside the triangle and can only meet an edge.
    if (approach > 0 && height >= radius) {
        const float distance = (height - radius) / approach;
        const Vector3 touched = origin + direction * distance - normal * radius;
        bool inside = true;
        for (int corner = 0; corner < 3; ++corner) {
            const Vector3 edge = corners[(corner + 1) % 3] - corners[corner];
            // The cross products are compared with across, not with the normal that may have been
            // flipped, so the test holds from both sides. A point on an edge counts as inside.
            inside = inside && Dot(glm::cross(edge, touched - corners[corner]), across) >= 0;
        }
        if (inside)
            return LocalTouch{distance, normal};
    }

    std::optional<LocalTouch> nearest;
    for (int corner = 0; corner < 3; ++corner) {
        const auto edge = EnterRod(origin, direction, corners[corner], corners[(corner + 1) % 3], radius);
        if (edge && (!nearest || edge->distance < nearest->distance))
            nearest = edge;
    }
    return nearest;
}

/// Whether two boxes meet, touching included: they do unless one of fifteen axes parts them, the faces' normals of
/// each and every edge of one across every edge of the other. It is exact, where the iterating solver rounds edges.
bool BoxesMeet(Vector3 firstCentre, Quaternion firstRotation, Vector3 firstHalf, Vector3 secondCentre,
               Quaternion secondRotation, Vector3 secondHalf)
{
    // Nearly parallel edges make a cross of nearly nothing, which must not part the boxes by rounding alone.
    constexpr float PARALLEL = 1e-6f;
    const glm::mat3 first = glm::mat3_cast(firstRotation);
    const glm::mat3 second = glm::mat3_cast(secondRotation);
    float turn[3][3];  // Each of the first box's axes against each of the second's.
    float reach[3][3]; // Their sizes.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            turn[i][j] = glm::dot(first[i], second[j]);
            reach[i][j] = std::abs(turn[i][j]) + PARALLEL;
        }
    }
    const Vector3 apart = secondCentre - firstCentre;
    const float offset[3] = {glm::dot(apart, first[0]), glm::dot(apart, first[1]), glm::dot(apart, first[2])};

    // The boxes are parted along an axis of the first if their centres lie further apart than both
    // extents together. The second box's extent is the sum of its half sizes, each scaled by how
    // far its axis leans this way. Equality means touching, so it doesn't part them.
    for (int i = 0; i < 3; ++i) {
        const float extent = secondHalf[0] * reach[i][0] + secondHalf[1] * reach[i][1] + secondHalf[2] * reach[i][2];
        if (std::abs(offset[i]) > firstHalf[i] + extent)
            return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float extent = firstHalf[0] * reach[0][j] + firstHalf[1] * reach[1][j] + firstHalf[2] * reach[2][j];
        const float along = offset[0] * turn[0][j] + offset[1] * turn[1][j] + offset[2] * turn[2][j];
        if (std::abs(along) > extent + secondHalf[j])
            return false;
    }
    // The axis tested is the cross product of first[i] and second[j]. Its length needn't be 1,
    // because both sides of the comparison carry the same factor.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float extent = firstHalf[i1] * reach[i2][j] + firstHalf[i2] * reach[i1][j] +
                                 secondHalf[j1] * reach[i][j2] + secondHalf[j2] * reach[i][j1];
            if (std::abs(offset[i2] * turn[i1][j] - offset[i1] * turn[i2][j]) > extent)
                return false;
        }
    }
    return true;
}

/// The least squared distance between a box of `half` size round the origin and a segment, found exactly: between the
/// points where the segment crosses the planes of the box's faces, the squared distance is a parabola.
float SquaredDistanceToBox(Vector3 from, Vector3 to, Vector3 half)
{
    const Vector3 along = to - from;
    const auto squaredAt = [&](float t) {
        const Vector3 point = from + along * t;
        return SquaredLength(glm::max(glm::abs(point) - half, 0.f));
    };

    // There is room for both ends and at most six crossings, two planes on each of three axes.
    std::array<float, 8> crossings{0, 1};
    int count = 2;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0)
            continue;
        for (const float plane : {-half[axis], half[axis]}) {
            if (const float t = (plane - from[axis]) / along[axis]; t > 0 && t < 1)
                crossings[count++] = t;
        }
    }
    std::sort(crossings.begin(), crossings.begin() + count);

    float least = squaredAt(0);
    for (int index = 0; index + 1 < count; ++index) {
        const float start = crossings[index], end = crossings[index + 1];
        const Vector3 middle = from + along * ((start + end) / 2);
        // On this stretch each axis is below, within or beyond the box all along: a sum of squares of lines in t.
        float slope = 0, offset = 0;
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(middle[axis]) <= half[axis])
                continue;
            const float face = middle[axis] > 0 ? half[axis] : -half[axis];
            // Half the derivative of the squared distance is slope * t + offset, which is zero at
            // -offset / slope. From (1, 3, 0) to (3, 1, 0) with half size 1, slope is 8 and offset
            // -4, so the nearest point is at t = 0.5: (2, 2, 0), with a squared distance of 2.
            slope += along[axis] * along[axis];
            offset += (from[axis] - face) * along[axis];
        }
        // With a slope of 0 the distance doesn't change on this stretch, so its start stands for
        // all of it. The clamp keeps the lowest point of the parabola within the stretch where it
        // is valid.
        const float nearest = slope > 0 ? std::clamp(-offset / slope, start, end) : start;
        least = std::min({least, squaredAt(nearest), squaredAt(end)});
    }
    return least;
}

bool ConvexOverlap(const btConvexShape& first, const btTransform& firstPose, const btConvexShape& second,
                   const btTransform& secondPose)
{
    // This measures between the cores; the margin of a sphere or capsule is its radius.
    btGjkEpaSolver2::sResults gap;
    if (btGjkEpaSolver2::Distance(&first, firstPose, &second, secondPose,
                                  secondPose.getOrigin() - firstPose.getOrigin(), gap))
        return gap.distance <= first.getMargin() + second.getMargin();
    // Distance returns false both when the cores overlap and when the solver fails; only the first
    // counts as an overlap.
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
            // With the margin that Bullet gives by default, the triangle would reach out beyond
            // its surface.
            triangle.setMargin(0);
            found = found || ConvexOverlap(*convex, pose, triangle, btTransform::getIdentity());
        }
    } test;
    test.convex = &convex;
    // Bullet hands over the triangles in the mesh's own frame, so the convex shape is brought
    // there once and the triangles need no pose. Its bounds in that frame limit which triangles
    // are visited.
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
        const Vector3& a = rim[corner];
        const Vector3& b = rim[(corner + 1) % rim.size()];
        // Each side gets two triangles, and the lids are fans from rim[0], which is why the first
        // and last corner add none: a rim of 4 gives 8 side and 4 lid triangles. The lids run in
        // opposite orders so that they face opposite ways.
        triangles.insert(triangles.end(), {a - up, b - up, b + up, a - up, b + up, a + up});
        if (corner > 0 && corner + 1 < rim.size())
            triangles.insert(triangles.end(), {rim[0] + up, a + up, b + up, rim[0] - up, b - up, a - up});
    }
}

} // namespace

bool ShapeForm::IsNearly(const ShapeForm& other) const
{
    const Vector4 mine(size, radius);
    // The tolerance grows with the value, but is never less than that of size 1: 50 may differ by
    // 0.005, while 0.2 may differ by 0.0001.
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
        // A mirroring scale turns the winding of the triangles round, and RaycastMesh skips back
        // faces. Reversing the whole list also reverses each triple: a, b, c, d, e, f becomes f,
        // e, d, c, b, a.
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
        // The form holds half the straight part, while Bullet wants its full length without the
        // round ends: 0.5 with radius 0.3 is passed as a height of 1 and makes a capsule 1.6 long.
        if (form.size.y > THINNEST)
            native = std::make_unique<btCapsuleShape>(std::max(form.radius, THINNEST), 2 * form.size.y);
        else
            native = std::make_unique<btSphereShape>(std::max(form.radius, THINNEST));
        break;
    case ShapeForm::Kind::Triangles:
        // The native shape keeps a pointer to the surface's triangles, so the surface is built
        // first and has to live as long.
        surface = std::make_unique<Surface>(*form.mesh, form.size);
        native = std::make_unique<btBvhTriangleMeshShape>(&surface->triangles, true);
        break;
    }
}

Shape::~Shape() = default;

Bounds Shape::WorldBounds() const
{
    // The turned half axis gives the reach of the round ends' centres along each world axis, and
    // the radius is added all round. This fits only if x and z of a capsule's size are 0.
    if (form.kind == ShapeForm::Kind::Capsule)
        return {position, 2.f * (glm::abs(rotation * form.size) + form.radius)};
    btVector3 low, high;
    native->getAabb(ToNative(position, rotation), low, high);
    return Bounds::FromMinMax(FromNative(low), FromNative(high));
}

float Shape::Volume() const
{
    // A cylinder and two half balls, with pi and the squared radius taken out. A mesh counts as 0
    // below.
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
            // Returning the fraction shortens the ray, so Bullet reports only nearer triangles
            // afterwards and the last normal kept is that of the nearest.
            return fraction;
        }
    };

    // Bullet casts a segment, not an endless ray. Nothing of the mesh lies beyond the distance to
    // the middle of its bounds plus their diagonal, and a shorter segment loses less precision
    // when the fraction is multiplied back.
    const float length = std::min(maxDistance, Distance(ray.origin, WorldBounds().center) + Length(WorldBounds().size));
    const btTransform toLocal = ToNative(position, rotation).inverse();
    // Back faces are filtered, so a ray that comes from behind a triangle passes through it,
    // whereas SweepTriangle stops a ball on both sides.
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
    // Besides skipping what the ball starts in, this provides the start outside the shape that
    // EnterRod depends on.
    if (OverlapsSphere(ray.origin, radius))
        return std::nullopt;
    if (surface)
        return SweepSphereOverMesh(ray, radius, maxDistance);

    const Quaternion toLocal = glm::conjugate(rotation);
    const Vector3 origin = toLocal * (ray.origin - position);
    const Vector3 direction = toLocal * ray.direction;
    const auto entry = form.kind == ShapeForm::Kind::Box
                           ? SweepBox(origin, direction, form.size, radius)
                           : EnterCapsule(origin, direction, form.size.y, form.radius + radius);
    if (!entry || entry->distance > maxDistance)
        return std::nullopt;
    const Vector3 normal = rotation * entry->normal;
    // The entry is where the ball's centre stops; the touched point lies one radius from it,
    // against the normal.
    return Touch{entry->distance, ray.PointAt(entry->distance) - normal * radius, normal};
}

// The mesh's own tree hands over only the triangles that the ball's path may cross.
std::optional<Shape::Touch> Shape::SweepSphereOverMesh(const Ray& ray, float radius, float maxDistance) const
{
    struct Nearest : btTriangleCallback {
        Vector3 origin, direction;
        float radius = 0;
        float maxDistance = 0;
        std::optional<LocalTouch> touch;

        void processTriangle(btVector3* triangle, int, int) override
        {
            const Vector3 corners[3] = {FromNative(triangle[0]), FromNative(triangle[1]), FromNative(triangle[2])};
            const auto entry = SweepTriangle(origin, direction, corners, radius);
            if (entry && entry->distance <= maxDistance && (!touch || entry->distance < touch->distance))
                touch = entry;
        }
    };

    const Bounds bounds = WorldBounds();
    const Quaternion toLocal = glm::conjugate(rotation);
    Nearest nearest;
    nearest.origin = toLocal * (ray.origin - position);
    nearest.direction = toLocal * ray.direction;
    nearest.radius = radius;
    nearest.maxDistance = std::min(maxDistance, Distance(ray.origin, bounds.center) + Length(bounds.size));
    const Vector3 end = nearest.origin + nearest.direction * nearest.maxDistance;
    // The last two vectors are the ball's box around its centre. They widen the segment, so that
    // triangles beside the centre's path are handed over too.
    static_cast<btBvhTriangleMeshShape&>(*native).performConvexcast(
        &nearest, ToNative(nearest.origin), ToNative(end), ToNative(Vector3(-radius)), ToNative(Vector3(radius)));
    if (!nearest.touch)
        return std::nullopt;
    const Vector3 normal = rotation * nearest.touch->normal;
    const float distance = nearest.touch->distance;
    return Touch{distance, ray.PointAt(distance) - normal * radius, normal};
}

bool Shape::Overlaps(const Shape& other) const
{
    // Two meshes never count as overlapping. Otherwise a mesh passes the question to the other
    // shape, which has no surface, so it can't come back here.
    if (surface)
        return !other.surface && other.Overlaps(*this);
    const auto isBall = [](const Shape& shape) {
        // The bound is the same as in the constructor, so a ball here is a shape that Bullet holds
        // as a sphere.
        return shape.form.kind == ShapeForm::Kind::Capsule && shape.form.size.y <= THINNEST;
    };
    if (form.kind == ShapeForm::Kind::Box && other.form.kind == ShapeForm::Kind::Box)
        return BoxesMeet(position, rotation, glm::max(form.size, THINNEST), other.position, other.rotation,
                         glm::max(other.form.size, THINNEST));
    if (isBall(*this))
        return other.OverlapsSphere(position, form.radius);
    if (isBall(other))
        return OverlapsSphere(other.position, other.form.radius);
    // Swapping the two leaves only capsule against box to be written out; the second call reaches
    // the branch below.
    if (form.kind == ShapeForm::Kind::Box && other.form.kind == ShapeForm::Kind::Capsule)
        return other.Overlaps(*this);
    if (form.kind == ShapeForm::Kind::Capsule && other.form.kind == ShapeForm::Kind::Box) {
        const Quaternion toBox = glm::conjugate(other.rotation);
        const Vector3 end = rotation * Vector3(0, form.size.y, 0);
        // A capsule is its middle segment thickened by the radius, so it meets the box if the
        // segment comes that close. Both ends are first brought into the box's frame.
        const float squared =
            SquaredDistanceToBox(toBox * (position - end - other.position), toBox * (position + end - other.position),
                                 glm::max(other.form.size, THINNEST));
        return squared <= form.radius * form.radius;
    }
    // What is left is capsule against capsule, and a box or capsule against a mesh. This shape has
    // no surface at this point, so the cast to a convex shape holds.
    return Overlap(static_cast<const btConvexShape&>(*native), ToNative(position, rotation), *other.native,
                   ToNative(other.position, other.rotation));
}

bool Shape::OverlapsSphere(Vector3 centre, float radius) const
{
    if (!surface) {
        // In the local frame, clamping finds the nearest point of the box or of the capsule's
        // segment. The sphere meets a box within its own radius and a capsule within both radii
        // together, touching included.
        const Vector3 local = glm::conjugate(rotation) * (centre - position);
        if (form.kind == ShapeForm::Kind::Box)
            return SquaredLength(glm::max(glm::abs(local) - form.size, 0.f)) <= radius * radius;
        const float reach = form.radius + radius;
        return SquaredLength(WithY(local, local.y - std::clamp(local.y, -form.size.y, form.size.y))) <= reach * reach;
    }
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
        // The prism covers the full height with flat ends: half length 0.5 and radius 0.3 reach
        // 0.8 up and down.
        AppendPrism(rim, size.y + form.radius, triangles);
    }
    // Only the corners added here are moved into the world; what the caller already had in the
    // list stays as it was.
    for (Vector3& corner : std::span(triangles).subspan(first))
        corner = position + rotation * corner;
}

} // namespace engine
