/*
 * Supplies the movements that a sequence of UI animations plays. Init measures the target and
 * works out a fixed amount for a call, Anim adds that amount each time, and Reset restores what
 * Init measured. Swing keeps the timing and direction for the movements that go out and back,
 * which supply the distance and apply the change; Rotator turns one way only.
 */
#include "game/ui/animation/AnimUIComponentFactory.h"

#include "engine/widgets/Sprite.h"
#include "game/core/logging/Log.h"
#include "game/ui/animation/AnimUIComponent.h"

namespace {

/// A movement that goes one way in the first half of its period and back in the second.
class Swing : public IAnimation {
public:
    void Init(const AnimUIComponent& step) final
    {
        target = step.target;
        reverse = step.reverse;
        // Duration 2 at speed 2 gives a half of 0.5. If PHYSICS_STEP is 0.02, that is 25 calls,
        // and a Bounce of 10 moves 0.4 in each. The sum is right only while the caller's time
        // grows by PHYSICS_STEP a call.
        halfDuration = step.duration / step.speed / 2;
        // TakeStart needs target and reverse, so both are set above.
        koef = TakeStart() / (halfDuration / Time::PHYSICS_STEP);
    }

    void Anim(float time) final
    {
        // With halves of 0.5, time 0.6 falls in the second half and moves back; reverse swaps the
        // two directions.
        const bool firstHalf = std::fmod(time, 2 * halfDuration) < halfDuration;
        Move(firstHalf != reverse ? koef : -koef);
    }

protected:
    /// Remembers where the target starts, and gives how far one half takes it.
    virtual float TakeStart() = 0;
    virtual void Move(float amount) = 0;

    Ref<SceneObject> target;
    bool reverse = false;

private:
    float halfDuration = 0;
    float koef = 0;
};

class Blink : public Swing {
    float TakeStart() override
    {
        sprite = target->Get<Sprite>();
        // Without a sprite the step still runs its time, but Move and Reset do nothing.
        if (!sprite) {
            Log::Error("Blink needs a Sprite component on " + target->Name());
            return 0;
        }
        startAlpha = sprite->Alpha();
        // The room left for the fade: from alpha 0.3 it rises by 0.7 to 1, or in reverse falls by
        // 0.3 to 0.
        return reverse ? startAlpha : 1 - startAlpha;
    }

    void Move(float amount) override
    {
        if (sprite)
            sprite->SetAlpha(std::clamp(sprite->Alpha() + amount, reverse ? 0 : startAlpha, reverse ? startAlpha : 1));
    }

    void Reset() override
    {
        if (sprite)
            sprite->SetAlpha(startAlpha);
    }

    Ref<Sprite> sprite;
    float startAlpha = 1;
};

class Bounce : public Swing {
    static constexpr float HEIGHT = 10;

    float TakeStart() override
    {
        start = target->LocalPosition();
        return HEIGHT;
    }

    void Move(float amount) override
    {
        // In reverse the swing lies below the start: from y 50 it covers 40 to 50 instead of 50 to
        // 60.
        const float lowest = reverse ? start.y - HEIGHT : start.y;
        target->SetLocalPosition(
            {start.x, std::clamp(target->LocalPosition().y + amount, lowest, lowest + HEIGHT), start.z});
    }

    void Reset() override { target->SetLocalPosition(start); }

    Vector3 start{};
};

void TurnInPlane(SceneObject& target, float degrees)
{
    target.SetRotation(target.Rotation() * Euler(0, 0, degrees));
}

class Shake : public Swing {
    static constexpr float DEGREES = 10;

    float TakeStart() override
    {
        start = target->Rotation();
        return DEGREES;
    }

    // Nothing clamps the angle, so any difference between the two halves stays until Reset.
    void Move(float amount) override { TurnInPlane(*target, amount); }
    void Reset() override { target->SetRotation(start); }

    Quaternion start = NO_ROTATION;
};

class Scaling : public Swing {
    static constexpr float GROWTH = 0.2f;

    float TakeStart() override
    {
        start = Vector2(target->LocalScale());
        // Both axes grow by the same amount, taken from the smaller: a scale of 1 by 2 gains 0.2
        // on each.
        return std::min(start.x, start.y) * GROWTH;
    }

    void Move(float amount) override { target->SetLocalScale({Vector2(target->LocalScale()) + amount, 0}); }
    void Reset() override { target->SetLocalScale({start, 0}); }

    Vector2 start{};
};

class Rotator : public IAnimation {
    void Init(const AnimUIComponent& step) override
    {
        target = step.target;
        start = target->Rotation();
        // Makes one full turn in duration / speed: 2 / 2 with a PHYSICS_STEP of 0.02 is 50 calls
        // of 7.2 degrees.
        delta = (step.reverse ? -360 : 360) / (step.duration / step.speed / Time::PHYSICS_STEP);
    }

    void Anim(float) override { TurnInPlane(*target, delta); }
    void Reset() override { target->SetRotation(start); }

    Ref<SceneObject> target;
    Quaternion start = NO_ROTATION;
    float delta = 0;
};

} // namespace

std::unique_ptr<IAnimation> AnimUIComponentFactory::CreateComponent(std::string_view name)
{
    if (name == "Blink")
        return std::make_unique<Blink>();
    if (name == "Rotator")
        return std::make_unique<Rotator>();
    if (name == "Bounce")
        return std::make_unique<Bounce>();
    if (name == "Shake")
        return std::make_unique<Shake>();
    if (name == "Scaling")
        return std::make_unique<Scaling>();
    // A mode added to AnimMode needs a branch above under the same spelling, since BuildLogic
    // calls Init on whatever it gets.
    return nullptr;
}
