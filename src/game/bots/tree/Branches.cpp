/*
 * Moves the branches of a behaviour tree forward: each tick runs the child at activeChild, and its
 * result decides whether that index stays, advances or returns to 0. Most branches tick one child
 * and answer `Continue` while others are left, so a pass is spread over several ticks; Root goes
 * on within the same tick.
 */
#include "game/bots/tree/Branches.h"

#include "engine/base/Random.h"
#include "game/Engine.h"

#include <algorithm>
#include <stdexcept>

namespace BTNodes {

// The node must be owned by a shared pointer, or shared_from_this throws.
BTNode::Handle Branch::OpenBranch(std::vector<Handle> nodes)
{
    children.insert(children.end(), nodes.begin(), nodes.end());
    return shared_from_this();
}

void Branch::ResetChildren()
{
    activeChild = 0;
    for (const Handle& child : children) {
        if (auto* branch = dynamic_cast<Branch*>(child.get()))
            branch->ResetChildren();
    }
}

BTState Branch::TickActiveChild()
{
    return ItemAt(children, activeChild)->Tick();
}

bool Branch::Advance()
{
    // With three children the index goes 0, 1, 2, 0, and the step back to 0 gives false.
    activeChild = (activeChild + 1) % CountOf(children);
    return activeChild != 0;
}

BTState Branch::TickWhileChildrenGive(BTState goOn)
{
    const BTState result = TickActiveChild();
    if (result < BTState::Failure || result > BTState::Abort)
        throw std::logic_error("This should never happen, but clearly it has.");
    // In a Sequence of three whose second child fails, the first tick gives `Continue` and the
    // second gives `Failure`, with the index back at 0.
    if (result == goOn)
        return Advance() ? BTState::Continue : result;
    if (result != BTState::Continue)
        activeChild = 0;
    return result;
}

BTState Block::Tick()
{
    // Advance is not reached while the child continues, so the same child is ticked again. A
    // failed child counts as finished.
    return TickActiveChild() == BTState::Continue || Advance() ? BTState::Continue : BTState::Success;
}

BTState ConditionalBranch::Tick()
{
    // Once a pass has begun, the condition is not asked again until the pass ends.
    if (!tested && !fn())
        return BTState::Failure;
    tested = true;
    const BTState result = Block::Tick();
    tested = result == BTState::Continue;
    return result;
}

BTState While::Tick()
{
    if (!fn()) {
        ResetChildren();
        return BTState::Failure;
    }
    // The result is dropped, since a finished pass simply starts over.
    Block::Tick();
    return BTState::Continue;
}

BTState Root::Tick()
{
    if (isTerminated)
        return BTState::Abort;
    do {
        const BTState result = TickActiveChild();
        isTerminated = result == BTState::Abort;
        if (isTerminated || result == BTState::Continue)
            return result;
    } while (Advance());
    return BTState::Success;
}

BTState Repeat::Tick()
{
    // Each `Success` of Block is one full pass. Two rounds of three instant children take six
    // ticks.
    if (count > 0 && (Block::Tick() == BTState::Continue || ++currentCount < count))
        return BTState::Continue;
    currentCount = 0;
    return BTState::Success;
}

std::string Repeat::ToString() const
{
    return Format("Repeat Until : {0} / {1}", currentCount, count);
}

BTNode::Handle RandomSequence::OpenBranch(std::vector<Handle> nodes)
{
    addedWeights.clear();
    int total = 0;
    // Running sums: weights {3} with three children give 3, 4, 5, so a draw of 3 picks the second
    // child. A weight of 0 repeats the sum before it and is not picked.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        addedWeights.push_back(total += i < weights.size() ? weights[i] : 1);
    return Block::OpenBranch(std::move(nodes));
}

BTState RandomSequence::Tick()
{
    if (activeChild == NOT_PICKED)
        PickNewChild();
    const BTState result = TickActiveChild();
    if (result != BTState::Continue)
        PickNewChild();
    return result;
}

void RandomSequence::PickNewChild()
{
    const int drawn = Random::Range(0, ItemAt(addedWeights, CountOf(addedWeights) - 1));
    const auto picked = std::ranges::find_if(addedWeights, [=](int added) { return drawn < added; });
    activeChild = static_cast<int>(picked - addedWeights.begin());
}

std::string RandomSequence::ToString() const
{
    return Format("Random Sequence : {0}/{1}", activeChild, CountOf(children));
}

} // namespace BTNodes
