/*
 * Publishes messages through a global broker and records who was called, and in what order, as
 * letters in one shared string. Direct subscribers come first, the newest leading, and stream
 * subscribers follow even if they subscribed earlier. The test also covers a receiver that throws,
 * one that unsubscribes during its own call, one destroyed while subscribed, and one on a separate
 * hangar broker.
 */
#include "game/core/messages/MessageBroker.h"

#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/HangarMessages.h"
#include "game/core/messages/SharedMessages.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace {

std::string calls;

struct Receiver : Tracked {
    explicit Receiver(char name) : name(name) {}

    Delegate<const UnitBoughtMessage&> Handler() { return BIND(OnBought); }

    void OnBought()
    {
        // Recorded before the action runs, so a receiver that throws still shows up in the string.
        calls += name;
        action();
    }

    char name;
    Delegate<> action;
};

TEST(MessageBroker, ReachesDirectSubscribersNewestFirstAndThenStreams)
{
    const CapturedLog log;
    MessageBrokerGlobal global({"UnitBoughtMessage"});
    MessageBrokerHangar hangar;
    Receiver a('a'), thrower('b'), leaver('c'), stream('s'), elsewhere('!');
    auto doomed = std::make_unique<Receiver>('!');

    global.Receive<UnitBoughtMessage>().Subscribe(stream.Handler());
    global.Receive<UnitBoughtMessage>().Subscribe(doomed->Handler());
    hangar.Receive<UnitBoughtMessage>().Subscribe(elsewhere.Handler());
    global.Subscribe(doomed->Handler());
    global.Subscribe(a.Handler());
    global.Subscribe(thrower.Handler());
    const Subscription leaving = global.Subscribe(leaver.Handler());
    thrower.action = [] { throw std::runtime_error("broken"); };
    leaver.action = {&leaver, [&] { leaving.Dispose(); }};
    // Destroyed while still subscribed both directly and through the stream; its '!' must never
    // appear.
    doomed.reset();

    global.Publish(UnitBoughtMessage{1});
    global.Publish(UnitSelectedMessage{1});
    global.Publish(UnitBoughtMessage{2});
    // The first message gives c, b, a and then s: b's exception does not stop the rest. By the
    // second purchase c has left, which gives b, a, s. The selection message between them has no
    // subscriber and adds nothing.
    EXPECT_EQ(calls, "cbasbas");
    EXPECT_EQ(log.Count("Exception in reaction on UnitBoughtMessage: broken"), 2);
    EXPECT_EQ(log.Count(" send!"), 2);
    EXPECT_EQ(log.Count("Message UnitBoughtMessage UNSUBSCRIBE"), 2);

    global.Subscribe(a.Handler());
    EXPECT_EQ(log.Count("ATTENTION! Dublicate subscription UnitBoughtMessage to Receiver.OnBought."), 1);
}

} // namespace
