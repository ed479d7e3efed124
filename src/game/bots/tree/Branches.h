#pragma once

#include "game/bots/tree/BTNode.h"

#include <functional>
#include <vector>

namespace BTNodes {

/// A node with children, of which it needs at least one before its first tick.
class Branch : public BTNode {
public:
    /// Appends children, and gives the branch itself, so that a tree is one nested expression.
    virtual Handle OpenBranch(std::vector<Handle> nodes);

    /// Takes this branch and those below it back to their first children. A running wait goes on.
    virtual void ResetChildren();

    const std::vector<Handle>& Children() const { return children; }
    int ActiveChild() const { return activeChild; }

protected:
    BTState TickActiveChild();
    /// False when it has wrapped round to the first child.
    bool Advance();
    /// One child a tick, for as long as they end in `goOn`.
    BTState TickWhileChildrenGive(BTState goOn);

    int activeChild = 0;
    std::vector<Handle> children;
};

/// Runs its children until one fails.
class Sequence : public Branch {
public:
    BTState Tick() override { return TickWhileChildrenGive(BTState::Success); }
};

/// Runs its children until one succeeds.
class Selector : public Branch {
public:
    /// A new selector has no children to shuffle, and those that are opened later keep their order.
    explicit Selector(bool /*shuffle*/) {}
    BTState Tick() override { return TickWhileChildrenGive(BTState::Failure); }
};

/// Steps one child a tick, whatever becomes of them.
class Block : public Branch {
public:
    BTState Tick() override;
};

/// Tests its condition on entry, and then runs all its children.
class ConditionalBranch : public Block {
public:
    explicit ConditionalBranch(std::function<bool()> fn) : fn(std::move(fn)) {}
    BTState Tick() override;

private:
    std::function<bool()> fn;
    bool tested = false;
};

/// Tests its condition on every tick, and goes round its children while it holds.
class While : public Block {
public:
    explicit While(std::function<bool()> fn) : fn(std::move(fn)) {}
    BTState Tick() override;

private:
    std::function<bool()> fn;
};

/// Runs through all children that end at once in a single tick. An abort ends it for good.
class Root : public Block {
public:
    BTState Tick() override;

private:
    bool isTerminated = false;
};

/// Goes through its children a number of times.
class Repeat : public Block {
public:
    explicit Repeat(int count) : count(count) {}
    BTState Tick() override;
    std::string ToString() const override;

private:
    int count;
    int currentCount = 0;
};

/// Runs one child, drawn by weight. A child without a weight has 1.
class RandomSequence : public Block {
public:
    explicit RandomSequence(std::vector<int> weights) : weights(std::move(weights)) { activeChild = NOT_PICKED; }
    Handle OpenBranch(std::vector<Handle> nodes) override;
    BTState Tick() override;
    std::string ToString() const override;

private:
    static constexpr int NOT_PICKED = -1;

    void PickNewChild();

    std::vector<int> weights;
    std::vector<int> addedWeights;
};

/// The base of nodes that wrap one other.
class Decorator : public BTNode {
public:
    Handle Do(Handle node)
    {
        child = std::move(node);
        return shared_from_this();
    }

protected:
    Handle child;
};

} // namespace BTNodes
