#pragma once

#include "engine/async/Subscription.h"
#include "engine/base/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

/// Values over time, delivered as an `Event` delivers and never replayed. A stream is only a recipe: each
/// subscription has its own timer, its own count of skipped values and so on.
///
///     Streams::Interval(1).Subscribe(BIND(RefreshTimer));
///     isShown.AsStream().Skip(1).Filter([](bool shown) { return shown; }).Subscribe(BIND(Open)).AddTo(whileEnabled);
template <class T>
class Stream {
public:
    /// Its receiver is the subscription's life, so it tests false once that is over.
    using Sink = Delegate<const T&>;

    /// `connect` starts feeding a sink, for as long as that lives.
    explicit Stream(std::function<void(Sink)> connect) : connect(std::move(connect)) {}

    /// Lasts until it is disposed or the handler's receiver is destroyed, also while that is inactive.
    Subscription Subscribe(Delegate<const T&> handler) const
    {
        if (!handler)
            return {};
        const Subscription subscription = Subscription::Begin();
        if (const Tracked* receiver = handler.Receiver())
            subscription.BindTo(*receiver);
        // The sink keeps the subscription, so that it needs no handle to go on.
        if (subscription.IsActive())
            connect({subscription.Life(), [subscription, handler](const T& value) { handler(value); }});
        return subscription;
    }

    Stream Filter(std::function<bool(const T&)> passes) const
    {
        return Stream([connect = connect, passes](Sink sink) {
            connect({sink.Receiver(), [sink, passes](const T& value) {
                         if (passes(value))
                             sink(value);
                     }});
        });
    }

    Stream Skip(int count) const
    {
        return Stream([source = *this, count](Sink sink) {
            const auto left = std::make_shared<int>(count);
            source
                .Filter([left](const T&) {
                    if (*left <= 0)
                        return true;
                    --*left;
                    return false;
                })
                .connect(std::move(sink));
        });
    }

    Stream Merge(const Stream& other) const
    {
        return Stream([first = connect, second = other.connect](Sink sink) {
            first(sink);
            if (sink)
                second(sink);
        });
    }

    /// Each value turned into another, which also lets streams of different kinds be merged.
    template <class Convert, class Result = std::decay_t<std::invoke_result_t<Convert, const T&>>>
    Stream<Result> Map(Convert convert) const
    {
        return Stream<Result>([connect = connect, convert](Delegate<const Result&> sink) {
            connect({sink.Receiver(), [sink, convert](const T& value) { sink(std::invoke(convert, value)); }});
        });
    }

private:
    std::function<void(Sink)> connect;
};

/// The sending end of a stream. The stream may outlive it, and is silent then.
template <class T>
class Subject {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void Send(const T& value) const { (*sent)(value); }
    bool HasSubscribers() const { return sent->HasHandlers(); }

    Stream<T> AsStream() const
    {
        return Stream<T>([weak = std::weak_ptr(sent)](Delegate<const T&> sink) {
            if (const auto event = weak.lock())
                *event += std::move(sink);
        });
    }

private:
    std::shared_ptr<Event<const T&>> sent = std::make_shared<Event<const T&>>();
};

/// A value whose stream gives the present value at the subscription, and then every different one.
template <class T>
class ObservableValue {
public:
    explicit ObservableValue(T initial = {}) : present(std::make_shared<T>(std::move(initial))) {}

    const T& Get() const { return *present; }
    void Set(T value)
    {
        if (value == *present)
            return;
        *present = value;
        changes.Send(value);
    }

    Stream<T> AsStream() const
    {
        const Stream<T> now([weak = std::weak_ptr(present)](Delegate<const T&> sink) {
            if (const auto value = weak.lock())
                Guarded(sink.Receiver(), [&] { sink(T(*value)); });
        });
        // The changes are joined first, so that a handler that sets the value at once hears of that too.
        return changes.AsStream().Merge(now);
    }

    Subscription Subscribe(Delegate<const T&> handler) const { return AsStream().Subscribe(std::move(handler)); }

private:
    std::shared_ptr<T> present;
    Subject<T> changes;
};

/// Streams that the frame loop drives. Their values count from 0, and their seconds are game time.
namespace Streams {

Stream<std::int64_t> EveryFrame();

/// First after one period. It does not drift, and fires at most once a frame.
Stream<std::int64_t> Interval(float seconds);
Stream<std::int64_t> Interval(float firstAfter, float period);

/// Fires once, never within the subscribing call.
Stream<std::int64_t> After(float seconds);

/// Reads a value at the subscription and then once a frame, and gives the first reading and every change.
/// `read` is not called any more once `owner` is gone.
template <class Read, class T = std::decay_t<std::invoke_result_t<Read>>>
Stream<T> Polled(const Tracked& owner, Read read)
{
    return Stream<T>([owner = WeakLink(&owner), read](Delegate<const T&> sink) {
        const auto poll = [sink, read, last = std::make_shared<std::optional<T>>()] {
            if (const T value = read(); *last != value) {
                *last = value;
                sink(value);
            }
        };
        if (!owner.Get())
            return;
        EveryFrame().Subscribe({sink.Receiver(), poll}).BindTo(*owner.Get());
        Guarded(owner.Get(), poll);
    });
}

} // namespace Streams
} // namespace engine
