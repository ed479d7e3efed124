/*
 * Computes changed copies of vectors and reads the axes of a pose matrix. Vectors come in by
 * value, so the caller's own stays as it was. The Add functions go through the Set functions,
 * which all end in SetAxes, where IndexOf checks the axis before it is used as an index.
 */
#pragma once

#include "game/Engine.h"

/// Each of these gives a new vector.
namespace Vector3Extensions {

enum class Axis { X, Y, Z };

/// Throws `std::out_of_range` for a number that is no axis.
inline int IndexOf(Axis axes)
{
    const int index = static_cast<int>(axes);
    if (index < 0 || index >= Vector3::length())
        ThrowBadIndex(index, Vector3::length());
    return index;
}

inline Vector3 SetAxes(Vector3 point, Axis axes, float value)
{
    point[IndexOf(axes)] = value;
    return point;
}

// The unnamed flag is ignored here and in SetY and SetZ, so passing it changes nothing.
inline Vector3 SetX(Vector3 point, float value, bool /*isEcoMode*/ = false)
{
    return SetAxes(point, Axis::X, value);
}

inline Vector3 SetY(Vector3 point, float value, bool /*isEcoMode*/ = false)
{
    return SetAxes(point, Axis::Y, value);
}

inline Vector3 SetZ(Vector3 point, float value, bool /*isEcoMode*/ = false)
{
    return SetAxes(point, Axis::Z, value);
}

inline Vector3 AddX(Vector3 point, float amount)
{
    return SetX(point, point.x + amount);
}

inline Vector3 AddY(Vector3 point, float amount)
{
    return SetY(point, point.y + amount);
}

inline Vector3 AddZ(Vector3 point, float amount)
{
    return SetZ(point, point.z + amount);
}

// Height is dropped before scaling to length one: (3, 5, 4) gives (0.6, 0, 0.8).
inline Vector3 GetHorizontalIdentity(Vector3 source)
{
    return Normalized(WithY(source, 0));
}

// Only the sign of y survives: (2, -5, 1) gives (0, -1, 0).
inline Vector3 GetVerticalIdentity(Vector3 source)
{
    return Normalized(Vector3(0, source.y, 0));
}

inline Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles)
{
    // The offset from the pivot is turned and then put back: (2, 0, 0) turned by 180 degrees about
    // y around (1, 0, 0) lands on the origin.
    return pivot + Euler(angles) * (point - pivot);
}

inline bool IsNaNAny(Vector3 point)
{
    return std::isnan(point.x) || std::isnan(point.y) || std::isnan(point.z);
}

} // namespace Vector3Extensions

/// The axes of a pose, with its scale in them.
namespace MatrixExtensions {

inline Vector3 Rigth(const Matrix4& matrix)
{
    return matrix[0];
}

inline Vector3 Up(const Matrix4& matrix)
{
    return matrix[1];
}

inline Vector3 Forward(const Matrix4& matrix)
{
    return matrix[2];
}

inline Vector3 Position(const Matrix4& matrix)
{
    return matrix[3];
}

// Distances are measured in the pose's own scale, so 2 forward on a pose scaled by 3 moves 6
// units.
inline Vector3 MovedPosition(const Matrix4& matrix, float forward, float up, float right)
{
    return Position(matrix) + Forward(matrix) * forward + Up(matrix) * up + Rigth(matrix) * right;
}

} // namespace MatrixExtensions
