#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Collider;

struct Collision {
    Ref<Collider> other;
    float relativeSpeed = 0; ///< Just before the two met.
};

/// A component that also derives from this hears the contacts of the colliders on its object and, if the object has
/// a body, of all the body's colliders. It hears them while its object is active, even if it is disabled itself.
///
/// A collider that is switched off or destroyed leaves a trigger without a word, and enters anew when it is back.
class ContactListener {
public:
    virtual void OnTriggerEntered(Collider& /*other*/) {}

    /// In every physics step between those of the entry and the exit.
    virtual void OnTriggerStayed(Collider& /*other*/) {}
    virtual void OnTriggerExited(Collider& /*other*/) {}

    /// Two solid colliders have met, of which at least one belongs to a free body.
    virtual void OnCollisionStarted(const Collision& /*collision*/) {}

protected:
    ~ContactListener() = default;
};

} // namespace engine
