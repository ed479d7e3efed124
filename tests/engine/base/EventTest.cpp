/*
 * Checks handles that notice the end of their target, and events that call handlers bound to such
 * targets. The tests let receivers die, and change or destroy an event in the middle of a raise,
 * then read from the counters which handlers ran.
 */
#include "engine/base/Event.h"

#include "support/Frames.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Counter : Tracked {
    void Add(int amount) { total += amount; }
    void Tick() { ++total; }
    Delegate<int> Adder() { return BIND(Add); }

    int total = 0;
};

TEST(Ref, TurnsToNoneAndThrowsOnceItsTargetIsGone)
{
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> handle = counter.get();
    EXPECT_EQ(handle->total, 0);
    // A handle that never had a target equals none but does not count as destroyed.
    EXPECT_FALSE(Ref<Counter>().IsDestroyed());

    counter.reset();
    EXPECT_TRUE(handle == nullptr);
    EXPECT_TRUE(handle == Ref<Counter>());
    EXPECT_TRUE(handle.IsDestroyed());
    EXPECT_THROW(handle->Tick(), MissingReference);
}

TEST(Event, MatchesHandlersByReceiverAndMethodAndSkipsTheDead)
{
    Counter kept;
    auto doomed = std::make_unique<Counter>();
    Event<int> event;
    event += kept.Adder();
    event += kept.Adder();
    event += {&kept, &Counter::Tick};
    event += doomed->Adder();
    // Only one of the two equal handlers goes, so raising with 10 adds 10 and the tick adds 1.
    event -= {&kept, &Counter::Add};
    doomed.reset();

    event(10);
    EXPECT_EQ(kept.total, 11);
    EXPECT_EQ(kept.Adder().MethodName(), "Add");
}

TEST(Event, MayBeChangedOrDestroyedWhileItIsRaised)
{
    const CapturedLog log;
    Counter removed, added, last;
    auto event = std::make_unique<Event<int>>();
    *event += {&last, [&] {
                   *event -= removed.Adder();
                   // So many additions make the handler list grow during the raise; the new
                   // handlers must wait for a later one.
                   for (int i = 0; i < 100; ++i)
                       *event += added.Adder();
                   throw std::runtime_error("broken handler");
               }};
    *event += removed.Adder();
    *event += last.Adder();
    *event += {&last, [&] { event.reset(); }};
    *event += last.Adder();

    (*event)(1);
    EXPECT_EQ(removed.total, 0);
    EXPECT_EQ(added.total, 0);
    // The adder before the reset gives the 1; the one after it no longer runs.
    EXPECT_EQ(last.total, 1);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"broken handler"});
}

} // namespace
