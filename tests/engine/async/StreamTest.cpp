/*
 * Sends values through streams and compares what each listener has written down. A subscription
 * goes on when its handle is dropped; it ends by being disposed of, or with the bag, token, owner
 * or receiver that it is tied to. Subjects deliver during `Send`, so most tests need no frames;
 * only the streams made by the frame loop do.
 */
#include "engine/async/Stream.h"

#include "engine/async/Cancellation.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

struct Listener : Tracked {
    void Hear(std::int64_t value) { heard.push_back(value); }

    std::vector<std::int64_t> heard;
};

void RunFrames(int count)
{
    // Without the fixed step the intervals would hang on the speed of the machine.
    Time::SetFixedStep(true);
    while (count-- > 0)
        FrameLoop::RunFrame();
}

TEST(Stream, EachSubscriptionFiltersSkipsAndMergesForItself)
{
    Subject<int> left, right;
    const auto stream = left.AsStream().Merge(right.AsStream()).Filter([](int value) { return value > 0; }).Skip(1);
    Listener early, late;
    stream.Subscribe({&early, &Listener::Hear});
    left.Send(-1);
    left.Send(1);
    // Subscribed later, it skips a value of its own: the 2 that the early one hears is the one it
    // passes over.
    stream.Map([](int value) { return value * 10; }).Subscribe({&late, &Listener::Hear});
    right.Send(2);
    left.Send(3);
    EXPECT_THAT(early.heard, ElementsAre(2, 3));
    EXPECT_THAT(late.heard, ElementsAre(30));
}

TEST(Stream, ASubscriptionEndsWithItsHandleBagTokenOwnerOrReceiver)
{
    Subject<int> subject;
    Listener listener;
    const auto subscribe = [&] { return subject.AsStream().Subscribe({&listener, &Listener::Hear}); };
    const CancelSource source;
    const Subscription handle = subscribe();
    subscribe().BindTo(source.Token());
    {
        SubscriptionBag bag;
        // It plays two parts: one subscription is merely bound to it, while another has it as
        // receiver. Both end with the block.
        Listener owner;
        subscribe().AddTo(bag);
        subscribe().BindTo(owner);
        subject.AsStream().Subscribe({&owner, &Listener::Hear});
        subject.Send(1);
    }
    subject.Send(2);
    source.Cancel();
    subject.Send(3);
    handle.Dispose();
    // The 1 comes through all four subscriptions, the 2 through the handle's and the token's, the
    // 3 through the handle's alone.
    EXPECT_THAT(listener.heard, ElementsAre(1, 1, 1, 1, 2, 2, 3));
    EXPECT_FALSE(subject.HasSubscribers());
}

TEST(Stream, AHandlerMaySubscribeDisposeAndDestroyTheSubject)
{
    auto subject = std::make_unique<Subject<int>>();
    Listener listener;
    // Declared beforehand because the handler refers to them while they are being filled.
    Subscription own, next;
    own = subject->AsStream().Subscribe({&listener, [&] {
                                             own.Dispose();
                                             next.Dispose();
                                             subject->AsStream().Subscribe({&listener, &Listener::Hear});
                                         }});
    next = subject->AsStream().Subscribe({&listener, &Listener::Hear});
    subject->Send(1);
    subject->AsStream().Subscribe({&listener, [&] { subject = nullptr; }});
    subject->Send(2);
    // The 1 reaches neither `next`, disposed of before its turn, nor the newcomer. The newcomer
    // hears the 2 before the handler after it destroys the subject in the midst of sending.
    EXPECT_THAT(listener.heard, ElementsAre(2));
}

TEST(Stream, AnObservableValueGivesThePresentOneAndSkipsEqualOnes)
{
    ObservableValue<int> value(5);
    Listener all, changes;
    value.Subscribe({&all, &Listener::Hear});
    // The value present at subscribing comes first, so skipping one leaves just the changes.
    value.AsStream().Skip(1).Subscribe({&changes, &Listener::Hear});
    for (const int next : {5, 6, 6, 5})
        value.Set(next);
    EXPECT_THAT(all.heard, ElementsAre(5, 6, 5));
    EXPECT_THAT(changes.heard, ElementsAre(6, 5));
}

TEST(Stream, TheFrameLoopDrivesFramesIntervalsTimersAndPolls)
{
    Listener frames, interval, timer, polled;
    auto gauge = std::make_unique<Listener>();
    Streams::EveryFrame().Subscribe({&frames, &Listener::Hear});
    Streams::Interval(0.11f).Subscribe({&interval, &Listener::Hear});
    Streams::After(0).Subscribe({&timer, &Listener::Hear});
    Streams::Polled(*gauge, [&] { return gauge->heard.size(); }).Subscribe({&polled, &Listener::Hear});
    EXPECT_THAT(timer.heard, testing::IsEmpty());

    gauge->heard = {1, 2};
    RunFrames(3);
    // The poll must end with its owner, as its function reads through this pointer.
    gauge = nullptr;
    RunFrames(597);
    EXPECT_EQ(frames.heard.back(), 599);
    EXPECT_EQ(interval.heard.size(), 90u) << "a drifting interval would take 7 frames, and fire 85 times";
    EXPECT_THAT(timer.heard, ElementsAre(0));
    // The gauge was filled before the first frame, so the 0 was read at subscribing. The unchanged
    // 2 is told only once.
    EXPECT_THAT(polled.heard, ElementsAre(0, 2));
}

} // namespace
