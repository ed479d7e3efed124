/*
 * Gives shared pointers to the concrete nodes, so that OpenBranch can be called on a new branch
 * directly; that call returns a plain BTNode handle, ready to be listed as a child. The nodes keep
 * their own progress, such as the active child or the end of a wait, so a node placed at two
 * points of a tree would share it between them.
 */
#pragma once

#include "game/bots/tree/Branches.h"
#include "game/bots/tree/Leaves.h"

/// Makes the nodes of a behaviour tree, which its owner ticks once a step:
///
///     using BT = BehaviourTree;
///     root = BT::Root()->OpenBranch({BT::If(isHurt)->OpenBranch({BT::Call(heal), BT::Wait(2)})});
struct BehaviourTree {
    static auto Root() { return std::make_shared<BTNodes::Root>(); }
    static auto Sequence() { return std::make_shared<BTNodes::Sequence>(); }
    static auto Selector(bool shuffle = false) { return std::make_shared<BTNodes::Selector>(shuffle); }
    // Weights go with the children by position: with {3, 1} the first of two children is drawn
    // about three times in four.
    static auto RandomSequence(std::vector<int> weights = {})
    {
        return std::make_shared<BTNodes::RandomSequence>(std::move(weights));
    }
    static auto Call(std::function<void()> fn) { return std::make_shared<BTNodes::BTAction>(std::move(fn)); }
    static auto RunRoutine(std::function<BTNodes::BTAction::Steps()> create)
    {
        // The wrapper selects the constructor for routines. The bare function would also fit
        // std::function<void()>, which drops the result, so the steps would be made but not run.
        return std::make_shared<BTNodes::BTAction>(BTNodes::BTAction::RoutineFactory{std::move(create)});
    }
    static auto If(std::function<bool()> fn) { return std::make_shared<BTNodes::ConditionalBranch>(std::move(fn)); }
    static auto While(std::function<bool()> fn) { return std::make_shared<BTNodes::While>(std::move(fn)); }
    static auto Condition(std::function<bool()> fn) { return std::make_shared<BTNodes::Condition>(std::move(fn)); }
    // A count of 0 or less succeeds at once, without ticking a child.
    static auto Repeat(int count) { return std::make_shared<BTNodes::Repeat>(count); }
    static auto Wait(float seconds) { return std::make_shared<BTNodes::Wait>(seconds); }
    static auto Trigger(const Ref<BodyAnimator>& animator, const std::string& name, bool set = true)
    {
        return std::make_shared<BTNodes::Trigger>(animator, name, set);
    }
    static auto WaitForAnimatorState(const Ref<BodyAnimator>& animator, const std::string& name, int layer = 0)
    {
        return std::make_shared<BTNodes::WaitForAnimatorState>(animator, name, layer);
    }
    static auto SetBool(const Ref<BodyAnimator>& animator, const std::string& name, bool value)
    {
        return std::make_shared<BTNodes::SetBool>(animator, name, value);
    }
    static auto SetActive(const Ref<SceneObject>& object, bool active)
    {
        return std::make_shared<BTNodes::SetActive>(object, active);
    }
    // Sequence, Selector and RandomSequence hand the abort up to their parent, while If, While and
    // Repeat take it for the end of one child.
    static auto Terminate() { return std::make_shared<BTNodes::Terminate>(); }
    static auto Log(std::string msg) { return std::make_shared<BTNodes::Log>(std::move(msg)); }
};
