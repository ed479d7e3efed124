#pragma once

struct AnimUIComponent;

/// The movement of one step. It moves its target by a fixed amount in each call.
class IAnimation {
public:
    virtual ~IAnimation() = default;

    /// Takes the target's present state as the one to return to.
    virtual void Init(const AnimUIComponent& step) = 0;
    virtual void Anim(float time) = 0;
    virtual void Reset() = 0;
};
