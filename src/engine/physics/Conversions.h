#pragma once

#include "engine/base/Math.h"

#include <LinearMath/btTransform.h>

// Between our maths and Bullet's, for the sources of this folder only. Bullet doesn't mind the handedness.
namespace engine {

inline btVector3 ToNative(Vector3 vector)
{
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToNative(Vector3 position, Quaternion rotation)
{
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToNative(position));
}

inline Vector3 FromNative(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

inline Quaternion FromNative(const btQuaternion& rotation)
{
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

} // namespace engine
