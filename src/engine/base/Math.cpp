/*
 * Does vector, quaternion and matrix arithmetic on top of glm, and keeps no state between calls.
 * Many 2D functions lift their vectors into the plane z = 0, call the 3D one and drop z again.
 * TurnTowards() and FromToRotation() build on AngleAxis(), with an axis from TurningAxis() that
 * exists even for opposite vectors. Vectors too short to have a direction give a zero vector, no
 * rotation or a straight blend instead of a division by almost nothing. SmoothDamp() needs memory
 * from step to step, which its caller holds in `velocity`.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float LEAST_LENGTH = 1e-5f;
// The square of 1e-5, since it is compared with a squared distance and so spares a root.
constexpr float SAME_POSITION_SQUARED = 1e-10f;
constexpr float LEAST_SMOOTH_TIME = 1e-4f;

Vector3 Lift(Vector2 vector)
{
    return {vector, 0};
}

float PositiveDegrees(double radians)
{
    // A negative angle this close to zero becomes 0: plus 360 it could round to 360 itself as a
    // float, which EulerAngles() must not return. So -90 gives 270, but -0.00001 gives 0.
    constexpr double ROUNDING_NOISE = 1e-4;
    const double degrees = glm::degrees(radians);
    return static_cast<float>(degrees < -ROUNDING_NOISE ? degrees + 360 : std::max(0.0, degrees));
}

/// The axis of the shortest turn between two unit vectors; any that will do if they lie on one line.
Vector3 TurningAxis(Vector3 from, Vector3 to)
{
    const Vector3 axis = Normalized(Cross(from, to));
    // The cross product vanishes for equal and for opposite vectors, and an about-turn still needs
    // an axis.
    return axis == Vector3() ? Perpendicular(from) : axis;
}

Vector3 TurnTowards(Vector3 from, Vector3 to, float degrees)
{
    // The result has length 1, so callers multiply the length back in. Negative degrees turn away
    // from `to`.
    return AngleAxis(degrees, TurningAxis(Normalized(from), Normalized(to))) * Normalized(from);
}

bool LacksDirection(Vector3 vector)
{
    return Length(vector) < LEAST_LENGTH;
}

} // namespace

float Length(Vector2 vector)
{
    return std::sqrt(SquaredLength(vector));
}

float Distance(Vector2 a, Vector2 b)
{
    return Length(a - b);
}

float SquaredDistance(Vector2 a, Vector2 b)
{
    return SquaredLength(a - b);
}

Vector2 Normalized(Vector2 vector)
{
    return Normalized(Lift(vector));
}

bool SamePosition(Vector2 a, Vector2 b)
{
    return SquaredDistance(a, b) < SAME_POSITION_SQUARED;
}

Vector2 ClampLength(Vector2 vector, float maxLength)
{
    return ClampLength(Lift(vector), maxLength);
}

Vector2 Lerp(Vector2 from, Vector2 to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t)
{
    return from + (to - from) * t;
}

Vector2 MoveTowards(Vector2 from, Vector2 to, float maxStep)
{
    return MoveTowards(Lift(from), Lift(to), maxStep);
}

float Angle(Vector2 from, Vector2 to)
{
    return Angle(Lift(from), Lift(to));
}

float SignedAngle(Vector2 from, Vector2 to)
{
    // The cross product of two lifted vectors lies along z, so its sign tells the side: (1, 0) to
    // (0, 1) gives 90, the reverse -90.
    return SignedAngle(Lift(from), Lift(to), Axis::FORWARD);
}

Vector3 Cross(Vector3 a, Vector3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Length(Vector3 vector)
{
    return std::sqrt(SquaredLength(vector));
}

float Distance(Vector3 a, Vector3 b)
{
    return Length(a - b);
}

float SquaredDistance(Vector3 a, Vector3 b)
{
    return SquaredLength(a - b);
}

Vector3 Normalized(Vector3 vector)
{
    const float length = Length(vector);
    // Short vectors give exactly zero, which TurningAxis() and LookRotation() test for with `==`.
    return length >= LEAST_LENGTH ? vector / length : Vector3();
}

bool SamePosition(Vector3 a, Vector3 b)
{
    return SquaredDistance(a, b) < SAME_POSITION_SQUARED;
}

Vector3 ClampLength(Vector3 vector, float maxLength)
{
    const float length = Length(vector);
    // A zero vector never gets to the division, and an infinite limit never gets to the
    // multiplication. A negative limit reverses a longer vector: (3, 4, 0) with -2 gives (-1.2,
    // -1.6, 0).
    return length > std::abs(maxLength) ? vector / length * maxLength : vector;
}

Vector3 Project(Vector3 vector, Vector3 onto)
{
    const float squared = SquaredLength(onto);
    // Dividing by the squared length lets `onto` have any length: (3, 4, 0) onto (2, 0, 0) is 6 /
    // 4 of it, (3, 0, 0).
    return squared < std::numeric_limits<float>::min() ? Vector3() : onto * (Dot(vector, onto) / squared);
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal)
{
    return vector - Project(vector, normal);
}

Vector3 Perpendicular(Vector3 vector)
{
    // Up where possible, so that an about-turn stays level.
    const Vector3 direction = Normalized(vector);
    // Close to vertical, almost nothing of UP would be left in the plane, so RIGHT takes over. A
    // zero vector gives UP.
    return Normalized(ProjectOnPlane(std::abs(direction.y) < 0.99f ? Axis::UP : Axis::RIGHT, direction));
}

Vector3 Lerp(Vector3 from, Vector3 to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t)
{
    return from + (to - from) * t;
}

Vector3 Slerp(Vector3 from, Vector3 to, float t)
{
    if (LacksDirection(from) || LacksDirection(to))
        return Lerp(from, to, t);
    // From (2, 0, 0) to (0, 4, 0), a `t` of 0.5 turns by 45 degrees and gives length 3.
    return TurnTowards(from, to, Angle(from, to) * Clamp01(t)) * Lerp(Length(from), Length(to), t);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep)
{
    const float distance = Distance(from, to);
    // The test for 0 matters when `maxStep` is negative, which moves away from `to`: without it,
    // equal points would divide 0 by 0.
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

Vector3 RotateTowards(Vector3 from, Vector3 to, float maxDegrees, float maxLengthStep)
{
    if (LacksDirection(from) || LacksDirection(to))
        return MoveTowards(from, to, maxLengthStep);
    const float angle = Angle(from, to);
    // A negative `maxDegrees` turns away, but no further than the direction opposite to `to`: at
    // 120 degrees apart, -90 is held to -60.
    const Vector3 direction =
        angle <= maxDegrees ? Normalized(to) : TurnTowards(from, to, std::max(maxDegrees, angle - 180));
    return direction * MoveTowards(Length(from), Length(to), maxLengthStep);
}

Vector3 SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    // Without time passing, `velocity` stays as it is too.
    if (deltaTime <= 0)
        return from;

    // The spring's exact solution is offset(t) = (offset + (velocity + rate * offset) * t) * exp(-rate * t).
    smoothTime = std::max(smoothTime, LEAST_SMOOTH_TIME);
    const float rate = 2 / smoothTime;
    const float decay = std::exp(-rate * deltaTime);
    // Limits the speed by pretending that the target is nearer: with a smooth time of 0.5 and a
    // `maxSpeed` of 10, it pulls as if at most 5 away.
    const Vector3 offset = ClampLength(from - to, maxSpeed * smoothTime);
    const Vector3 drift = (velocity + offset * rate) * deltaTime;
    const Vector3 next = from - offset + (offset + drift) * decay;
    // The derivative of the solution above, taken at `deltaTime`. From 0 to 10 at rest, with a
    // smooth time of 1 and a step of 0.5, `next` is about 2.64 and the velocity about 7.36.
    velocity = (velocity - drift * rate) * decay;

    // Positive only if `next` lies beyond `to` as seen from `from`. Then the step ends on the
    // target and the spring is stopped, or it would swing past.
    if (Dot(to - from, next - to) <= 0)
        return next;
    velocity = {};
    return to;
}

Vector2 SmoothDamp(Vector2 from, Vector2 to, Vector2& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    Vector3 lifted = Lift(velocity);
    const Vector2 next = SmoothDamp(Lift(from), Lift(to), lifted, smoothTime, deltaTime, maxSpeed);
    velocity = lifted;
    return next;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    Vector2 lifted(velocity, 0);
    const float next = SmoothDamp(Vector2(from, 0), Vector2(to, 0), lifted, smoothTime, deltaTime, maxSpeed).x;
    velocity = lifted.x;
    return next;
}

float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    // The target is restated as the nearest equal angle, so 350 to 10 heads for 370. The result is
    // not wrapped back.
    return SmoothDamp(from, from + DeltaAngle(from, to), velocity, smoothTime, deltaTime, maxSpeed);
}

float Angle(Vector3 from, Vector3 to)
{
    const float sine = Length(Cross(from, to));
    const float cosine = Dot(from, to);
    // Both parts grow with the lengths alike, so neither vector need be a unit one. The test for
    // zero is needed because a zero vector can give a cosine of -0, for which atan2 returns half a
    // turn.
    return sine == 0 && cosine == 0 ? 0 : std::min(std::atan2(sine, cosine) * RADIANS_TO_DEGREES, 180.f);
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
{
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Quaternion Euler(float x, float y, float z)
{
    // The rightmost factor acts first. EulerAngles() relies on this order to take the angles
    // apart.
    return AngleAxis(y, Axis::UP) * AngleAxis(x, Axis::RIGHT) * AngleAxis(z, Axis::FORWARD);
}

Quaternion Euler(Vector3 degrees)
{
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vector3 EulerAngles(Quaternion rotation)
{
    constexpr double STRAIGHT_UP_OR_DOWN = 1e-5;
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    // The cosine of the pitch. It is also a factor in `right.y` and `up.y`, so as it nears 0 they
    // no longer tell the roll.
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = PositiveDegrees(std::atan2(-forward.y, level));
    // There yaw and roll turn about the same axis; all of it is called yaw.
    if (level < STRAIGHT_UP_OR_DOWN)
        return {pitch, PositiveDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)), PositiveDegrees(std::atan2(right.y, up.y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis)
{
    if (LacksDirection(axis))
        return NO_ROTATION;
    // A quaternion holds the cosine and sine of half the angle: 90 degrees gives a w of about
    // 0.707.
    const double half = glm::radians(static_cast<double>(degrees)) / 2;
    return {static_cast<float>(std::cos(half)), Normalized(axis) * static_cast<float>(std::sin(half))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    if (LacksDirection(forward))
        return NO_ROTATION;
    forward = Normalized(forward);
    const Vector3 right = Normalized(Cross(Normalized(up), forward));
    // `up` is zero or in line with `forward`, so it can't settle the roll, and the shortest turn
    // from z is used.
    if (right == Vector3())
        return FromToRotation(Axis::FORWARD, forward);
    return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to)
{
    from = Normalized(from);
    to = Normalized(to);
    return AngleAxis(Angle(from, to), TurningAxis(from, to));
}

Quaternion Inverse(Quaternion rotation)
{
    // This is the inverse of a unit quaternion only.
    return glm::conjugate(rotation);
}

Quaternion Normalized(Quaternion rotation)
{
    return glm::normalize(rotation);
}

float Dot(Quaternion a, Quaternion b)
{
    return glm::dot(a, b);
}

float Angle(Quaternion from, Quaternion to)
{
    // The turn that leads from one to the other. A quaternion and its negative are the same
    // rotation, hence the absolute w below, which keeps the result within 180.
    const glm::dquat turn = glm::conjugate(glm::dquat(from)) * glm::dquat(to);
    return static_cast<float>(glm::degrees(2 * std::atan2(std::hypot(turn.x, turn.y, turn.z), std::abs(turn.w))));
}

bool SameRotation(Quaternion a, Quaternion b)
{
    // For unit quaternions this allows a difference of about 0.16 degrees.
    return std::abs(Dot(a, b)) > 1 - 1e-6f;
}

Quaternion Lerp(Quaternion from, Quaternion to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t)
{
    // Flipping `to` when the dot product is negative makes the blend go the shorter way.
    return Normalized(from * (1 - t) + to * (t * Sign(Dot(from, to))));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t)
{
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t)
{
    return Normalized(glm::slerp(from, to, t));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // At 90 degrees apart, a `maxDegrees` of 30 blends by a third.
    return angle == 0 || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

Matrix4 PoseMatrix(Vector3 position, Quaternion rotation, Vector3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

Matrix4 Inverse(const Matrix4& matrix)
{
    // Also turns away determinants that are infinite, NaN or too small for a normal float.
    return std::isnormal(glm::determinant(matrix)) ? glm::inverse(matrix) : Matrix4(0);
}

Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point)
{
    const Vector4 result = matrix * Vector4(point, 1);
    // An all-zero matrix, as Inverse() may return, ends here with w = 0 and gives the zero point.
    return result.w == 0 ? Vector3() : Vector3(result) / result.w;
}

Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector)
{
    // With w = 0 the matrix's translation has no effect.
    return matrix * Vector4(vector, 0);
}

} // namespace engine
