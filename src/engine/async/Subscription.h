#pragma once

#include <memory>
#include <vector>

namespace engine {

class CancelToken;
class SubscriptionBag;
class Tracked;

/// A handle to a stream's subscription. Copies stand for the same one, and dropping a handle ends nothing.
/// The default handle stands for none.
class Subscription {
public:
    Subscription() = default;

    /// For those who make streams: a new subscription that lasts until it is disposed.
    static Subscription Begin();

    /// Ends it at once, also during a delivery. Doing so twice is harmless.
    void Dispose() const;
    bool IsActive() const { return Life() != nullptr; }

    /// Disposes it at the owner's end, or at the cancellation. The handler's own receiver needs no binding.
    const Subscription& BindTo(const Tracked& owner) const;
    const Subscription& BindTo(const CancelToken& token) const;
    const Subscription& AddTo(SubscriptionBag& bag) const;

    /// An owner for delegates that must end with the subscription; null once it has.
    const Tracked* Life() const;

private:
    struct State;
    std::shared_ptr<State> state;
};

/// Subscriptions that end together: when the bag is cleared, or goes.
class SubscriptionBag {
public:
    SubscriptionBag() = default;
    SubscriptionBag(const SubscriptionBag&) = delete;
    SubscriptionBag& operator=(const SubscriptionBag&) = delete;
    ~SubscriptionBag() { Clear(); }

    void Add(Subscription subscription);
    /// The bag can be filled again afterwards.
    void Clear();

private:
    std::vector<Subscription> subscriptions;
};

} // namespace engine
