/*
 * Stores local poses and derives world poses from them on demand. Setters convert world values
 * into the parent's space, refuse values that are not finite and mark the subtree stale. Reading
 * the matrix or rotation refreshes stale ancestors first and caches the result. A poser is asked
 * before the cache is used, because it may still change local poses.
 */
#include "engine/base/Logger.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace engine {
namespace {

bool AllFinite(Vector3 vector)
{
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

bool AllFinite(Quaternion rotation)
{
    // One sum covers all four components, as a NaN or infinity in any of them carries through.
    // Finite components whose squares overflow are refused too.
    return std::isfinite(Dot(rotation, rotation));
}

} // namespace

Vector3 SceneObject::LocalEulerAngles() const
{
    return engine::EulerAngles(localRotation);
}

void SceneObject::SetLocalPosition(Vector3 value)
{
    SetLocalPose(value, localRotation);
}

void SceneObject::SetLocalRotation(Quaternion value)
{
    SetLocalPose(localPosition, value);
}

void SceneObject::SetLocalEulerAngles(Vector3 degrees)
{
    SetLocalRotation(Euler(degrees));
}

void SceneObject::SetLocalScale(Vector3 value)
{
    if (value == localScale || !AcceptPose(AllFinite(value)))
        return;
    localScale = value;
    MarkMoved();
}

void SceneObject::SetLocalPose(Vector3 position, Quaternion rotation)
{
    const bool turned = rotation != localRotation;
    // A NaN never equals the stored value, so it gets past the comparison and is refused. One bad
    // part refuses both position and rotation.
    if ((!turned && position == localPosition) || !AcceptPose(AllFinite(position) && AllFinite(rotation)))
        return;
    localPosition = position;
    if (turned)
        localRotation = Normalized(rotation);
    MarkMoved();
}

Quaternion SceneObject::Rotation() const
{
    RefreshWorldPose();
    return worldRotation;
}

Vector3 SceneObject::EulerAngles() const
{
    return engine::EulerAngles(Rotation());
}

void SceneObject::SetPosition(Vector3 value)
{
    SetLocalPosition(parent ? parent->PointToLocal(value) : value);
}

void SceneObject::SetRotation(Quaternion value)
{
    // The conjugate undoes a unit rotation, and SetLocalPose keeps rotations normalized. Under a
    // parent turned 90 degrees about an axis, a world turn of 120 about it becomes a local 30.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

void SceneObject::SetEulerAngles(Vector3 degrees)
{
    SetRotation(Euler(degrees));
}

void SceneObject::SetPose(Vector3 position, Quaternion rotation)
{
    if (parent)
        SetLocalPose(parent->PointToLocal(position), glm::conjugate(parent->Rotation()) * rotation);
    else
        SetLocalPose(position, rotation);
}

Vector3 SceneObject::WorldScale() const
{
    return parent ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::LookAt(Vector3 point, Vector3 up)
{
    if (!SamePosition(point, Position()))
        SetRotation(LookRotation(point - Position(), up));
}

const Matrix4& SceneObject::LocalToWorld() const
{
    RefreshWorldPose();
    return localToWorld;
}

Vector3 SceneObject::PointToWorld(Vector3 point) const
{
    return Vector3(LocalToWorld() * Vector4(point, 1));
}

Vector3 SceneObject::PointToLocal(Vector3 point) const
{
    // Level by level rather than by an inverse matrix, so that a scale of 0 loses only its own axis.
    if (poser)
        poser->EnsurePosed();
    // With an unrotated parentless object at x = 10 and scale 2, the point x = 16 gives (16 - 10)
    // / 2 = 3.
    Vector3 local = glm::conjugate(localRotation) * ((parent ? parent->PointToLocal(point) : point) - localPosition);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = localScale[axis] == 0 ? 0 : local[axis] / localScale[axis];
    return local;
}

Vector3 SceneObject::DirectionToLocal(Vector3 direction) const
{
    return glm::conjugate(Rotation()) * direction;
}

std::uint32_t SceneObject::PoseVersion() const
{
    RefreshWorldPose();
    // Counts refreshes, not setter calls: several moves between two reads raise it by one.
    return poseVersion;
}

bool SceneObject::AcceptPose(bool finite) const
{
    if (!finite)
        Logger::Error("A pose that is not finite was refused", this);
    return finite;
}

void SceneObject::MarkMoved()
{
    // Below a stale pose all are stale.
    if (std::exchange(worldPoseStale, true))
        return;
    // Descendants are marked before this object's handlers run, so a handler that reads a pose
    // below gets the new one.
    for (const auto& child : children)
        child->MarkMoved();
    for (std::size_t i = 0; watched && i < components.size(); ++i) {
        if (Component& component = *components[i]; component.watching)
            Guarded(&component, [&] { component.OnMoved(); });
    }
}

void SceneObject::RefreshWorldPose() const
{
    if (poser)
        poser->EnsurePosed();
    // Checked only after the poser has run, since the local poses it sets can make this one stale.
    if (!worldPoseStale)
        return;

    localToWorld = PoseMatrix(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        localToWorld = parent->LocalToWorld() * localToWorld;
        // The field can be read directly because LocalToWorld has just refreshed the parent.
        worldRotation = parent->worldRotation * localRotation;
    }
    worldPoseStale = false;
    ++poseVersion;
}

} // namespace engine
