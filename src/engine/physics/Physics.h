#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <vector>

namespace engine {

class Collider;

struct RayHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0; ///< How far the ray, or the centre of the sphere, travelled.
    Ref<Collider> collider;
};

enum class TriggerRule { Include, Skip };

/// Questions about the colliders as they are now, without waiting for a step.
///
/// A cast gives the nearest hit and skips a collider that it starts in. Its direction may have any length. Anything
/// that is not finite is refused with an error in the log, and nothing is found.
namespace Physics {

inline constexpr Vector3 GRAVITY{0, -9.81f, 0};

/// Every layer but those that `content/Physics.yaml` hides.
LayerMask DefaultMask();

std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = INFINITE,
                              LayerMask layers = DefaultMask(), TriggerRule triggers = TriggerRule::Include);

std::optional<RayHit> CastLine(Vector3 from, Vector3 to, LayerMask layers = DefaultMask(),
                               TriggerRule triggers = TriggerRule::Include);

std::optional<RayHit> SweepSphere(Vector3 origin, float radius, Vector3 direction, float maxDistance = INFINITE,
                                  LayerMask layers = DefaultMask(), TriggerRule triggers = TriggerRule::Include);

/// The colliders that reach into a sphere, in the order in which they were switched on.
std::vector<Ref<Collider>> FindInSphere(Vector3 centre, float radius, LayerMask layers = DefaultMask(),
                                        TriggerRule triggers = TriggerRule::Include);

} // namespace Physics
} // namespace engine
