#pragma once

#include "engine/animation/MotionId.h"
#include "game/Engine.h"
#include "game/bots/tree/BTNode.h"

#include <functional>
#include <optional>

namespace engine {
class BodyAnimator;
} // namespace engine

namespace BTNodes {

/// Calls a function, or steps a routine for as long as that gives `Continue`.
class BTAction : public BTNode {
public:
    /// Each call is one step; it gives nothing when it has ended.
    using Steps = std::function<std::optional<BTState>()>;
    struct RoutineFactory {
        std::function<Steps()> create;
    };

    explicit BTAction(std::function<void()> fn) : fn(std::move(fn)) {}
    explicit BTAction(RoutineFactory factory) : routineFactory(std::move(factory)) {}
    BTState Tick() override;

private:
    std::function<void()> fn;
    RoutineFactory routineFactory;
    Steps routine;
};

class Condition : public BTNode {
public:
    explicit Condition(std::function<bool()> fn) : fn(std::move(fn)) {}
    BTState Tick() override { return fn() ? BTState::Success : BTState::Failure; }

private:
    std::function<bool()> fn;
};

/// Continues for a stretch of game time, which begins at its first tick.
class Wait : public BTNode {
public:
    explicit Wait(float seconds) : seconds(seconds) {}
    BTState Tick() override;
    std::string ToString() const override;

private:
    static constexpr float NOT_WAITING = -1;

    float seconds;
    float future = NOT_WAITING;
};

/// What the nodes that work on a parameter or a state of an animator share.
class AnimatorNode : public BTNode {
protected:
    AnimatorNode(Ref<BodyAnimator> animator, const std::string& name)
        : animator(std::move(animator)), id(name), name(name)
    {
    }

    Ref<BodyAnimator> animator;
    MotionId id;
    std::string name;
};

class Trigger : public AnimatorNode {
public:
    Trigger(Ref<BodyAnimator> animator, const std::string& triggerName, bool set)
        : AnimatorNode(std::move(animator), triggerName), set(set)
    {
    }
    BTState Tick() override;
    std::string ToString() const override { return "Trigger : " + name; }

private:
    bool set;
};

class SetBool : public AnimatorNode {
public:
    SetBool(Ref<BodyAnimator> animator, const std::string& triggerName, bool value)
        : AnimatorNode(std::move(animator), triggerName), value(value)
    {
    }
    BTState Tick() override;
    std::string ToString() const override;

private:
    bool value;
};

class WaitForAnimatorState : public AnimatorNode {
public:
    WaitForAnimatorState(Ref<BodyAnimator> watched, const std::string& stateName, int layer);
    BTState Tick() override;
    std::string ToString() const override { return "Wait For State : " + name; }

private:
    int layer;
};

class SetActive : public BTNode {
public:
    SetActive(Ref<SceneObject> object, bool active) : object(std::move(object)), active(active) {}
    BTState Tick() override;
    std::string ToString() const override;

private:
    Ref<SceneObject> object;
    bool active;
};

class Terminate : public BTNode {
public:
    BTState Tick() override { return BTState::Abort; }
};

class Log : public BTNode {
public:
    explicit Log(std::string msg) : msg(std::move(msg)) {}
    BTState Tick() override;

private:
    std::string msg;
};

} // namespace BTNodes
