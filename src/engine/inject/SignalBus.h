#pragma once

#include "engine/base/Event.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

/// Carries signals, which are small records, to the subscribers of exactly their class. It delivers as an `Event`
/// does. A signal's class must be declared first; only `TryFire` puts up with one that was not.
class SignalBus : public Tracked {
public:
    template <class Signal>
    void Declare()
    {
        events.try_emplace(typeid(Signal), std::make_shared<Event<const Signal&>>());
    }

    template <class Signal>
    void Subscribe(Delegate<const Signal&> handler)
    {
        EventOf<Signal>() += std::move(handler);
    }

    template <class Signal>
    void Unsubscribe(const Delegate<const Signal&>& handler)
    {
        EventOf<Signal>() -= handler;
    }

    template <class Signal>
    void Fire(const Signal& signal = {}) const
    {
        EventOf<Signal>()(signal);
    }

    template <class Signal>
    void TryFire(const Signal& signal = {}) const
    {
        if (events.contains(typeid(Signal)))
            Fire(signal);
    }

private:
    template <class Signal>
    Event<const Signal&>& EventOf() const
    {
        return *static_cast<Event<const Signal&>*>(Declared(typeid(Signal)));
    }

    void* Declared(const std::type_info& signal) const;

    std::unordered_map<std::type_index, std::shared_ptr<void>> events;
};

} // namespace engine
