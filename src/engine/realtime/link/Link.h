#pragma once

#include "engine/realtime/WireValue.h"

#include <algorithm>
#include <deque>
#include <iterator>

namespace engine {

/// A client's way to the relay, for one connection. However it ends, its last message is a `Farewell`.
class Link {
public:
    struct Arrival {
        WireBytes bytes;
        double time = 0; ///< On the real-time clock.
    };

    virtual ~Link() = default;

    virtual void Send(WireBytes bytes) = 0;
    virtual void Flush() {}

    /// Puts what has arrived since the last call at the end of `arrived`. The link ends if the next call takes longer
    /// than `keepAliveSeconds`.
    virtual void Receive(double keepAliveSeconds, std::deque<Arrival>& arrived) = 0;

    /// Begins to end the link; what was sent still arrives, provided that it is kept until `IsClosed`.
    virtual void Close() {}
    virtual bool IsClosed() const { return true; }

protected:
    /// Empties `from` into the end of `to`; the two keep their blocks, so that steady traffic allocates nothing.
    static void MoveArrivals(std::deque<Arrival>& from, std::deque<Arrival>& to)
    {
        if (to.empty())
            to.swap(from);
        else
            std::ranges::move(from, std::back_inserter(to));
        from.clear();
    }
};

} // namespace engine
