#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Logger.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

/// A list of delegates that are called at once, in the order of subscription.
///
/// A handler added during a delivery does not get it, and one removed during it is not called any more. A handler may
/// also raise the event again or destroy it. One that throws is logged, and the others still run. A receiver that
/// dies needs no unsubscription.
template <class... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() { Clear(); }

    /// Adding twice calls twice.
    void operator+=(Handler handler)
    {
        if (!list)
            list = std::make_shared<List>();
        if (list->deliveries == 0 && list->handlers.size() == list->handlers.capacity())
            list->DropDead();
        list->handlers.push_back(std::move(handler));
    }

    /// Removes the first match, if there is one.
    void operator-=(const Handler& handler)
    {
        if (!list)
            return;
        if (const auto found = std::ranges::find(list->handlers, handler); found != list->handlers.end())
            *found = nullptr;
    }

    void operator()(Args... args) const
    {
        const std::shared_ptr<List> keep = list;
        if (!keep)
            return;

        ++keep->deliveries;
        for (std::size_t i = 0, count = keep->handlers.size(); i < count; ++i) {
            try {
                keep->handlers[i](args...);
            } catch (...) {
                Logger::CurrentException(keep->handlers[i].Receiver());
            }
        }
        --keep->deliveries;
    }

    bool HasHandlers() const
    {
        return list && std::ranges::any_of(list->handlers, [](const Handler& handler) { return bool(handler); });
    }

    void Clear()
    {
        if (list)
            std::ranges::fill(list->handlers, Handler());
    }

private:
    /// A removed handler leaves an empty slot, so that a delivery's indexes hold.
    struct List {
        void DropDead()
        {
            std::erase_if(handlers, [](const Handler& handler) { return !handler; });
        }

        std::vector<Handler> handlers;
        int deliveries = 0;
    };

    std::shared_ptr<List> list;
};

} // namespace engine
