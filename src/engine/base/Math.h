#pragma once

#include "engine/base/Numbers.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace engine {

/// Vectors start as zero. Their `==` is exact; SamePosition() is the one that forgives rounding.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
/// Starts as no rotation. Its constructor takes w first. `rotation * vector` turns a vector.
using Quaternion = glm::quat;
/// Starts as the identity; `matrix[3]` is the last column.
using Matrix4 = glm::mat4;

namespace Axis {
inline constexpr Vector3 RIGHT{1, 0, 0};
inline constexpr Vector3 LEFT{-1, 0, 0};
inline constexpr Vector3 UP{0, 1, 0};
inline constexpr Vector3 DOWN{0, -1, 0};
inline constexpr Vector3 FORWARD{0, 0, 1};
inline constexpr Vector3 BACK{0, 0, -1};
} // namespace Axis

inline constexpr Quaternion NO_ROTATION{1, 0, 0, 0};

inline float Dot(Vector2 a, Vector2 b)
{
    return a.x * b.x + a.y * b.y;
}
inline float SquaredLength(Vector2 vector)
{
    return Dot(vector, vector);
}
float Length(Vector2 vector);
float Distance(Vector2 a, Vector2 b);
float SquaredDistance(Vector2 a, Vector2 b);
Vector2 Normalized(Vector2 vector);
bool SamePosition(Vector2 a, Vector2 b);
Vector2 ClampLength(Vector2 vector, float maxLength);
Vector2 Lerp(Vector2 from, Vector2 to, float t);
Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t);
Vector2 MoveTowards(Vector2 from, Vector2 to, float maxStep);
Vector2 SmoothDamp(Vector2 from, Vector2 to, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = INFINITE);
float Angle(Vector2 from, Vector2 to);
/// Positive from x towards y.
float SignedAngle(Vector2 from, Vector2 to);

inline float Dot(Vector3 a, Vector3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline float SquaredLength(Vector3 vector)
{
    return Dot(vector, vector);
}
Vector3 Cross(Vector3 a, Vector3 b);
float Length(Vector3 vector);
float Distance(Vector3 a, Vector3 b);
float SquaredDistance(Vector3 a, Vector3 b);
/// Zero for a vector shorter than 1e-5.
Vector3 Normalized(Vector3 vector);
/// Less than 1e-5 apart.
bool SamePosition(Vector3 a, Vector3 b);
Vector3 ClampLength(Vector3 vector, float maxLength);
inline Vector3 WithY(Vector3 vector, float y)
{
    return {vector.x, y, vector.z};
}
Vector3 Project(Vector3 vector, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
/// Some unit vector at a right angle to the given one.
Vector3 Perpendicular(Vector3 vector);
Vector3 Lerp(Vector3 from, Vector3 to, float t);
Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t);
/// Blends the direction along an arc and the length along a line.
Vector3 Slerp(Vector3 from, Vector3 to, float t);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
Vector3 RotateTowards(Vector3 from, Vector3 to, float maxDegrees, float maxLengthStep);
Vector3 SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = INFINITE);
/// From 0 to 180; 0 if either vector is zero.
float Angle(Vector3 from, Vector3 to);
/// Positive for a turn that is clockwise when seen from the tip of the axis.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

/// Turns about z, then x, then y.
Quaternion Euler(float x, float y, float z);
Quaternion Euler(Vector3 degrees);
/// Each angle is at least 0 and below 360.
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Points z along `forward`, and y as near to `up` as it can. No rotation for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::UP);
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Inverse(Quaternion rotation);
Quaternion Normalized(Quaternion rotation);
float Dot(Quaternion a, Quaternion b);
float Angle(Quaternion from, Quaternion to);
bool SameRotation(Quaternion a, Quaternion b);
/// The blends take the shorter way and give a unit quaternion.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

/// Scales, then turns, then moves.
Matrix4 PoseMatrix(Vector3 position, Quaternion rotation, Vector3 scale = Vector3(1));
/// All zero for a matrix that has no inverse.
Matrix4 Inverse(const Matrix4& matrix);
/// Divides by w, so it serves projections too.
Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point);
Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector);

} // namespace engine
