/*
 * Ticks small behaviour trees and compares the results, written as a string of letters, with what
 * each kind of branch should give. Conditions and routines are built from counters, so a tree's
 * course depends only on how often it has been ticked. Waiting is tested apart, as it needs time
 * to pass.
 */
#include "game/bots/tree/BehaviourTree.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace {

using BT = BehaviourTree;

/// One letter for each tick's result.
std::string Ticks(const BTNode::Handle& node, std::size_t count)
{
    // The letters stand in the numeric order of the states, so reordering BTState would upset
    // every expected string.
    std::string results;
    while (results.size() < count)
        results += "FSCA"[static_cast<int>(node->Tick())];
    return results;
}

TEST(BehaviourTree, BranchesStepTheirChildrenByTheirOwnRules)
{
    const auto yes = [] { return BT::Condition([] { return true; }); };
    const auto no = [] { return BT::Condition([] { return false; }); };
    // Each closure carries its own count, so it is true for that many calls and false from then
    // on.
    const auto firstTimes = [](int times) { return [times]() mutable { return times-- > 0; }; };
    const auto twoSteps = [] {
        // An empty optional ends the routine. Two steps and the end read "CCS", and the next run
        // has its own count.
        return [left = 2]() mutable { return left-- > 0 ? std::optional(BTState::Continue) : std::nullopt; };
    };
    // Except under a root, a branch steps one child per tick and answers C until its last. In
    // "CCCF" the while tests before every child, not once per pass: three true tests let three
    // children run, and the fourth ends it.
    const struct {
        const char* why;
        BTNode::Handle tree;
        std::string results;
    } cases[] = {
        {"a root runs through what ends at once", BT::Root()->OpenBranch({no(), yes(), BT::Wait(0)}), "SS"},
        {"an abort is final",
         BT::Root()->OpenBranch({BT::If(firstTimes(1))->OpenBranch({yes(), no()}), BT::Terminate()}), "CAA"},
        {"a sequence starts again after a failure", BT::Sequence()->OpenBranch({yes(), no(), yes()}), "CFCF"},
        {"a selector stops at a success", BT::Selector()->OpenBranch({no(), yes(), no()}), "CSCS"},
        {"a selector without one fails", BT::Selector()->OpenBranch({no(), no()}), "CF"},
        {"an if tests only on entry", BT::If(firstTimes(1))->OpenBranch({no(), no(), no()}), "CCSF"},
        {"a while never succeeds", BT::While(firstTimes(3))->OpenBranch({yes(), yes()}), "CCCF"},
        {"a repeat counts whole passes", BT::Repeat(2)->OpenBranch({yes(), no()}), "CCCSCCCS"},
        {"no repeats", BT::Repeat(0)->OpenBranch({BT::Terminate()}), "S"},
        {"no weight, no turn", BT::RandomSequence({0, 3, 0})->OpenBranch({yes(), no(), yes()}), "FFFFFF"},
        {"each run has a new routine", BT::RunRoutine(twoSteps), "CCSCCS"},
    };
    for (const auto& [why, tree, results] : cases)
        EXPECT_EQ(Ticks(tree, results.size()), results) << why;
}

TEST(BehaviourTree, WaitCountsFromItsFirstTick)
{
    // The second that passes before the first tick does not count. From that tick, 0.4 is too
    // short and 0.6 is enough; the tick after the success starts a new wait.
    const BTNode::Handle wait = BT::Wait(0.5f);
    RunSeconds(1);
    EXPECT_EQ(Ticks(wait, 1), "C");
    RunSeconds(0.4f);
    EXPECT_EQ(Ticks(wait, 1), "C");
    RunSeconds(0.2f);
    EXPECT_EQ(Ticks(wait, 2), "SC");
}

} // namespace
