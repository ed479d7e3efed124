#pragma once

#include "engine/navigation/Crowd.h"
#include "engine/scene/Component.h"

#include <limits>
#include <memory>
#include <vector>

namespace engine {

class PhysicsBody;

/// Walks its object over the navigation mesh, whatever the object's body would do, and never turns it. When something
/// else moves the object, the agent goes on from there and finds its path again.
///
/// An agent that is switched off has no path. Orders to one that is off, or off the mesh, do nothing.
class NavigationAgent : public Component {
public:
    void Describe(Fields& field) override;

    float Speed() const { return traits.speed; }
    void SetSpeed(float value);
    float Radius() const { return traits.radius; }
    void SetRadius(float value);
    int AreaMask() const { return traits.areaMask; }
    void SetAreaMask(int value);

    /// Of two who meet, the one with the higher number gives way.
    int AvoidancePriority() const { return traits.priority; }
    void SetAvoidancePriority(int value) { traits.priority = value; }

    /// Puts the object on the mesh near the point and clears the path. This also brings an agent back onto the mesh.
    bool PlaceAt(Vector3 point);

    /// Finds the path at once, to the mesh near the point. When there is no way, the agent is left without a path.
    bool SetDestination(Vector3 point);
    void ClearPath();

    /// A stopped agent keeps its path.
    bool IsStopped() const { return stopped; }
    void SetStopped(bool value);

    bool IsOnMesh() const { return member != nullptr; }
    bool IsPathPending() const { return member && member->IsPathPending(); }

    /// False again after arrival. With somebody standing on its destination, it arrives beside him.
    bool HasPath() const { return member && member->HasPath(); }

    /// Its position and the corners ahead, at most `ahead` of them, so that corner 1 is always the next. Empty without
    /// a path.
    std::vector<Vector3> PathCorners(int ahead = std::numeric_limits<int>::max()) const;
    Vector3 Velocity() const { return member ? member->Velocity() : Vector3(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;

    bool StandAt(Vector3 point);
    void LeaveMesh();
    void FollowObject();
    void MoveObject();

    CrowdMember::Traits traits;
    std::unique_ptr<CrowdMember> member;
    Ref<PhysicsBody> carried;
    Vector3 objectPosition; ///< Where we left the object.
    Vector3 meshPosition;   ///< Where the member was then.
    bool stopped = false;
};

} // namespace engine
