/*
 * Ends a subscription at the first of several events: a call to Dispose, the end of a bound owner
 * or a cancelled token. Copies of a handle share one State, which owners reach through a Bond and
 * tokens through a callback. Retiring that State is what ends the subscription, and Life gives
 * null from then on.
 */
#include "engine/async/Subscription.h"

#include "engine/async/Cancellation.h"
#include "engine/base/Tracked.h"

#include <forward_list>

namespace engine {

struct Subscription::State final : Tracked {
    struct Bond final : Dependent {
        Bond(State& state, const Tracked& owner) : state(state), owner(&owner) {}
        void OnOwnerEnded() override { state.Retire(); }

        State& state;
        WeakLink owner;
    };

    /// A handler's exception is logged about this object, and the owner is what the reader wants to know.
    std::string LogName() const override
    {
        // Bonds are added at the front, so this is the owner bound last.
        const Tracked* owner = bonds.empty() ? nullptr : bonds.front().owner.Get();
        return owner ? owner->LogName() : "a stream's subscriber";
    }

    // An owner calls back the Bond itself, so its address must not change; list nodes stay in
    // place when others are added.
    std::forward_list<Bond> bonds;
    std::vector<CancelRegistration> cancellations;
};

Subscription Subscription::Begin()
{
    Subscription subscription;
    subscription.state = std::make_shared<State>();
    return subscription;
}

void Subscription::Dispose() const
{
    if (state)
        state->Retire();
}

const Subscription& Subscription::BindTo(const Tracked& owner) const
{
    if (IsActive() && !state->bonds.emplace_front(*state, owner).Attach(owner))
        Dispose();
    return *this;
}

const Subscription& Subscription::BindTo(const CancelToken& token) const
{
    // The callback holds only a weak link, so a long-lived token does not keep the subscription
    // alive.
    const auto dispose = [life = WeakLink(Life())] {
        if (Tracked* active = life.Get())
            active->Retire();
    };
    if (IsActive())
        state->cancellations.push_back(token.OnCancel(dispose));
    return *this;
}

const Subscription& Subscription::AddTo(SubscriptionBag& bag) const
{
    bag.Add(*this);
    return *this;
}

const Tracked* Subscription::Life() const
{
    return state && !state->IsRetired() ? state.get() : nullptr;
}

void SubscriptionBag::Add(Subscription subscription)
{
    // Ended entries are swept only when the next push would reallocate: with 8 of 8 places used
    // and 3 ended, 5 stay and the new one fits.
    if (subscriptions.size() == subscriptions.capacity())
        std::erase_if(subscriptions, [](const Subscription& other) { return !other.IsActive(); });
    subscriptions.push_back(std::move(subscription));
}

void SubscriptionBag::Clear()
{
    // The bag is emptied first, so anything added to it during the loop stays in it.
    for (const Subscription& subscription : std::exchange(subscriptions, {}))
        subscription.Dispose();
}

} // namespace engine
