#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {

class BodyAnimator;

/// Game logic on a state of the `BodyAnimator` of the same object: `SprintController: { state: Sprint }`.
/// Every entry is followed by its exit, also when the state is interrupted or the animator is switched off.
class StateBehaviour : public Component {
public:
    void Describe(Fields& field) override;

    std::string state;

protected:
    virtual void OnStateEnter(BodyAnimator&) {}
    virtual void OnStateUpdate(BodyAnimator&) {}
    virtual void OnStateExit(BodyAnimator&) {}

private:
    friend class BodyAnimator;

    bool entered = false;
};

/// For components beside a `BodyAnimator` that place its hands and head.
class IkPassListener {
public:
    /// Comes every frame after the body is posed, seen or not. All weights start at 0; the goals are kept.
    virtual void OnIkPass(BodyAnimator& animator) = 0;

protected:
    ~IkPassListener() = default;
};

} // namespace engine
