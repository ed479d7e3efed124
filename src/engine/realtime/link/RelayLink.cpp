/*
 * Carries one client connection over a `Transport` whose time limits it keeps itself. `Step`
 * connects, pings, tests the limits and services the socket, run by the thread's loop in `Run` or
 * by the lockstep. The transport's callbacks come from within `Step`, with the mutex already held,
 * so they and the helpers they call must not lock it. Every ending passes through `End`, whose
 * `Farewell` is queued behind what arrived before.
 */
#include "engine/realtime/link/RelayLink.h"

#include "engine/realtime/wire/Protocol.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr double STEP_INTERVAL = 0.02;
constexpr double CLOSING_LIMIT = 5;
constexpr double CLOSING_LIMIT_AT_EXIT = 1;

std::atomic<std::int64_t> sentByLinks = 0;

} // namespace

RelayLink::RelayLink(std::string host, std::uint16_t port)
    : transport({.maxIncomingMessage = protocol::MAX_RELAY_MESSAGE, .lockstep = Time::IsFixedStep()}),
      lastStep(Time::Real()),
      lastHeard(lastStep)
{
    if (!Time::IsFixedStep()) {
        thread = std::thread([this, host = std::move(host), port] { Run(host, port); });
        return;
    }
    // An unresolved name leaves this empty; `Step` then never connects, and the silence limit ends
    // the link as unreachable.
    address = Transport::Resolve(host, port);
    lockstep.emplace(transport, [this] { return Step(); });
}

RelayLink::~RelayLink()
{
    CloseWithin(CLOSING_LIMIT_AT_EXIT);
    if (thread.joinable())
        thread.join();
    else
        Lockstep::Settle();
}

void RelayLink::Send(WireBytes bytes)
{
    // Once closing has begun, messages are discarded.
    const std::lock_guard lock(mutex);
    if (stage == Stage::Connecting)
        waitingForConnection.push_back(std::move(bytes));
    else if (stage == Stage::Open)
        transport.Send(connection, bytes);
}

void RelayLink::Flush()
{
    // `Settle` comes back into `Step`, which locks the mutex, so it must run before the lock is
    // taken.
    if (lockstep) {
        Lockstep::Settle();
        return;
    }
    const std::lock_guard lock(mutex);
    transport.Flush();
    CountSent();
}

void RelayLink::Receive(double keepAliveSeconds, std::deque<Arrival>& arrived)
{
    if (lockstep)
        Lockstep::Settle();

    // While closing, the deadline of `CloseWithin` stands; otherwise each call would put it off.
    const std::lock_guard lock(mutex);
    // Even without a keep-alive time, a client gets as long as the relay would wait for it.
    if (stage != Stage::Closing)
        endAt = Time::Real() + std::max(keepAliveSeconds, protocol::SILENCE_LIMIT);
    MoveArrivals(arrivals, arrived);
}

void RelayLink::Close()
{
    CloseWithin(CLOSING_LIMIT);
    Flush();
}

bool RelayLink::IsClosed() const
{
    const std::lock_guard lock(mutex);
    // Until the name is resolved the thread cannot be joined without a wait.
    return stage == Stage::Closed && (address || lockstep);
}

void RelayLink::Run(const std::string& host, std::uint16_t port)
{
    const auto resolved = Transport::Resolve(host, port);
    {
        const std::lock_guard lock(mutex);
        // It is set even on failure, since `IsClosed` stays false without it and the loop would
        // never end.
        address = resolved.value_or(Transport::Address{});
        if (!resolved)
            End(DisconnectReason::Unreachable);
    }
    for (Step(); !IsClosed(); Step())
        transport.Wait(STEP_INTERVAL);
}

bool RelayLink::Step()
{
    const std::lock_guard lock(mutex);
    if (stage == Stage::Closed)
        return false;

    // The library repeats an unanswered connect by the wall clock, which must not decide anything in the lockstep.
    if (!connection && address && (!lockstep || Lockstep::IsListening(address->port)))
        connection = transport.Connect(*address);
    WatchTheClock(Time::Real());
    const bool busy = transport.Service(*this);
    CountSent();
    // An end counts as progress, since the notice from `Drop` may have left before `Service` began
    // to count.
    return busy || stage == Stage::Closed;
}

std::int64_t RelayLink::BytesSentSinceStart()
{
    return sentByLinks;
}

void RelayLink::CountSent()
{
    const std::uint64_t sent = transport.BytesSent();
    sentByLinks += static_cast<std::int64_t>(sent - std::exchange(countedSent, sent));
}

void RelayLink::WatchTheClock(double now)
{
    // While this side stood still it could not have heard anything.
    if (const double gap = now - std::exchange(lastStep, now); gap > protocol::PING_INTERVAL && hasHeard)
        lastHeard += gap;

    // A standstill does not move `endAt`, so a long one can end the link as away too long although
    // the silence counted has not grown.
    if (now > endAt) {
        End(DisconnectReason::AwayTooLong);
    } else if (now - lastHeard > protocol::SILENCE_LIMIT) {
        End(hasHeard ? DisconnectReason::LinkLost : DisconnectReason::Unreachable);
    } else if (stage == Stage::Open && now >= nextPing) {
        nextPing = now + protocol::PING_INTERVAL;
        transport.Send(connection, protocol::Encode(protocol::Ping{.sentAt = now}));
    }
}

void RelayLink::CloseWithin(double seconds)
{
    const std::lock_guard lock(mutex);
    if (stage == Stage::Connecting)
        End(DisconnectReason::Requested);
    if (stage == Stage::Closed)
        return;

    // A second call finds the stage already at closing: it closes nothing again and can only bring
    // the deadline forward, as from 5 s to 1 s in the destructor.
    if (std::exchange(stage, Stage::Closing) == Stage::Open)
        transport.Close(connection);
    endAt = std::min(endAt, Time::Real() + seconds);
}

void RelayLink::End(DisconnectReason reason)
{
    // `Drop` causes no `OnClosed`, which would call this again; `Wake` lets the thread notice the
    // end without waiting out its interval.
    stage = Stage::Closed;
    transport.Drop(connection);
    transport.Wake();
    arrivals.push_back({protocol::Encode(protocol::Farewell{reason}), Time::Real()});
}

void RelayLink::OnOpened(ConnectionId)
{
    stage = Stage::Open;
    for (const WireBytes& bytes : std::exchange(waitingForConnection, {}))
        transport.Send(connection, bytes);
    transport.Flush();
}

void RelayLink::OnMessage(ConnectionId, std::span<const std::uint8_t> bytes)
{
    hasHeard = true;
    lastHeard = Time::Real();
    arrivals.push_back({WireBytes(bytes.begin(), bytes.end()), lastHeard});
}

void RelayLink::OnClosed(ConnectionId)
{
    End(hasHeard ? DisconnectReason::LinkLost : DisconnectReason::Unreachable);
}

} // namespace engine
