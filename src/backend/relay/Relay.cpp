/*
 * Runs the realtime service around a UDP port that outlives each stop and start. A message passes
 * from the transport through the incoming delay line to the switchboard, whose answers pass
 * through the outgoing line back to the transport. Step drives all of this, called either by the
 * service's own thread or by the lockstep. Relay keeps the options, port and conditions, and
 * builds a new Service from them at each start.
 */
#include "backend/relay/Relay.h"

#include "backend/relay/DelayLine.h"
#include "backend/relay/Switchboard.h"
#include "engine/realtime/link/Lockstep.h"
#include "engine/scene/Time.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace backend {
namespace {

using engine::Transport;

constexpr std::size_t MAX_CLIENTS = 256;
/// How often the thread looks whether an unacknowledged message must be sent again.
constexpr double RESEND_CHECK_INTERVAL = 0.01;
/// The least time between two steps of the thread. What comes in meanwhile is handled, and sent on, together.
constexpr std::chrono::milliseconds GATHERING_TIME(2);

std::unique_ptr<engine::UdpPort> PortOf(const RelayOptions& options)
{
    const auto address = Transport::Resolve(options.listenAddress, options.port);
    if (!address)
        throw std::runtime_error(
            fmt::format("The relay cannot listen on '{}': no such address", options.listenAddress));
    return std::make_unique<engine::UdpPort>(address->host, address->port);
}

Transport::Options TransportOptions(const engine::UdpPort& port)
{
    return {.listenOn = &port,
            .maxConnections = MAX_CLIENTS,
            .maxIncomingMessage = protocol::MAX_CLIENT_MESSAGE,
            .lockstep = engine::Time::IsFixedStep()};
}

} // namespace

/// A running relay: the socket, the delay lines and the switchboard behind them, and what drives them.
class Relay::Service final : private Transport::Receiver, private Outlet {
public:
    Service(const RelayOptions& options, const engine::UdpPort& port)
        : transport(TransportOptions(port)), switchboard(options, *this)
    {
        // The drivers start in the body, when all members exist, because a step uses every one of
        // them.
        if (engine::Time::IsFixedStep())
            lockstep.emplace(transport, [this] { return Step(); });
        else
            thread = std::thread([this] { Run(); });
    }

    ~Service()
    {
        // The flag is set before the wake, so that the thread finds it when its wait ends. The
        // join must come before the members it uses are destroyed.
        isStopping = true;
        transport.Wake();
        if (thread.joinable())
            thread.join();
    }

    std::uint16_t Port() const { return transport.Port(); }

    void SetConditions(RelayConditions conditions)
    {
        const std::lock_guard lock(mutex);
        outgoing.SetConditions(conditions);
        if (lockstep) {
            // In lockstep both lines lose whole messages, drawn from their own seeded generators.
            incoming.SetConditions(conditions);
            return;
        }

        // In real time the datagrams themselves can be lost, acknowledgements among them, for the transport to mend.
        incoming.SetConditions({.delaySeconds = conditions.delaySeconds});
        transport.SetDatagramLoss([isLost = std::bernoulli_distribution(std::clamp(conditions.loss, 0.0, 1.0)),
                                   chance = std::mt19937()]() mutable { return isLost(chance); });
    }

private:
    void Run()
    {
        while (!isStopping) {
            // The lock covers the step and the look at the lanes, and is released before the sleep
            // and the wait, so that SetConditions is not held up by an idle relay.
            std::unique_lock lock(mutex);
            Step();
            const std::optional<double> patience = TimeUntilWork();
            lock.unlock();
            std::this_thread::sleep_for(GATHERING_TIME);
            transport.Wait(patience);
        }
    }

    bool Step()
    {
        // The clock moves once a step, so everything handled in it bears the same time. Incoming
        // messages are released before the silence check, so that a client heard just now counts
        // as heard. The outgoing line comes last, so that answers already due leave in the same
        // step.
        const double gap = engine::Time::Real() - now;
        now += gap;
        bool moved = transport.Service(*this);
        incoming.Release(now);
        DropTheSilent(gap);
        outgoing.Release(now);
        // Depart only queues, and one flush then sends everything gathered in the step.
        if (std::exchange(hasQueued, false)) {
            transport.Flush();
            moved = true;
        }
        return moved;
    }

    /// None while there is nothing to wait for but a datagram.
    std::optional<double> TimeUntilWork() const
    {
        std::optional<double> wait;
        if (!transport.IsSettled())
            wait = RESEND_CHECK_INTERVAL;
        else if (!lastHeard.empty())
            wait = protocol::PING_INTERVAL / 2;
        for (const auto due : {incoming.NextDue(), outgoing.NextDue()}) {
            // The nearest reason wins: with a resend check in 0.01 s and a message due in 0.004 s,
            // the wait is 0.004 s.
            if (due)
                wait = std::min(wait.value_or(*due - now), *due - now);
        }
        return wait;
    }

    void DropTheSilent(double gap)
    {
        // While the relay itself stood still it could not have heard anybody.
        const bool stoodStill = gap > protocol::PING_INTERVAL;
        if (!stoodStill && now < nextSilenceCheck)
            return;
        nextSilenceCheck = now + protocol::PING_INTERVAL / 2;

        std::vector<ConnectionId> silent;
        for (auto& [connection, time] : lastHeard) {
            // The standstill is not held against the clients: one that had been silent for 2 s
            // before it is still at 2 s after it. The cap keeps a client heard in this very step
            // from getting a time in the future.
            if (stoodStill)
                time = std::min(time + gap, now);
            if (now - time > protocol::SILENCE_LIMIT)
                silent.push_back(connection);
        }
        // The silent are collected first because Arrive erases from lastHeard, which the loop
        // above walks through.
        for (const ConnectionId connection : silent) {
            transport.Drop(connection);
            // A message left in the lane would later reach Arrive and put the dropped connection
            // back into lastHeard.
            incoming.Discard(connection);
            Arrive(connection, std::nullopt);
        }
    }

    void Arrive(ConnectionId connection, const std::optional<WireBytes>& message)
    {
        if (message) {
            lastHeard[connection] = now;
            // The switchboard's clock reads FIRST_NETWORK_TIME when the service starts, and 5 s
            // later that value plus 5.
            switchboard.Receive(connection, *message, now - startedAt + protocol::FIRST_NETWORK_TIME);
            return;
        }
        lastHeard.erase(connection);
        switchboard.Forget(connection);
        // Discarded after Forget, so that anything Forget may still send to this connection goes
        // too.
        outgoing.Discard(connection);
    }

    void Depart(ConnectionId connection, const std::optional<WireBytes>& message)
    {
        hasQueued = true;
        if (message)
            transport.Send(connection, *message);
        else
            transport.Close(connection);
    }

    void OnOpened(ConnectionId connection) override
    {
        // Opening counts as being heard, so a client that connects and never speaks is dropped as
        // well.
        lastHeard[connection] = now;
        switchboard.Open(connection);
    }

    void OnMessage(ConnectionId connection, std::span<const std::uint8_t> bytes) override
    {
        incoming.Put(connection, WireBytes(bytes.begin(), bytes.end()), now);
    }

    // The end takes the same lane as the messages, so that those sent before it are handled first.
    // Close below does the same for the other direction.
    void OnClosed(ConnectionId connection) override { incoming.Put(connection, std::nullopt, now); }
    void Send(ConnectionId connection, const WireBytes& bytes) override { outgoing.Put(connection, bytes, now); }
    void Close(ConnectionId connection) override { outgoing.Put(connection, std::nullopt, now); }

    std::mutex mutex; ///< Keeps `SetConditions` out of a step of the thread.
    Transport transport;
    Switchboard switchboard;
    DelayLine incoming{std::bind_front(&Service::Arrive, this)};
    DelayLine outgoing{std::bind_front(&Service::Depart, this)};
    std::map<ConnectionId, double> lastHeard;
    const double startedAt = engine::Time::Real();
    double now = startedAt;
    double nextSilenceCheck = 0;
    bool hasQueued = false;

    // Declared after the transport, the switchboard and the lines, and so destroyed before them.
    std::optional<engine::Lockstep> lockstep;
    std::atomic<bool> isStopping = false;
    std::thread thread;
};

// PortOf reads the options member, which is declared before the port and so already filled.
Relay::Relay(RelayOptions given) : options(std::move(given)), port(PortOf(options))
{
    Start();
}

// Defined here, where Service is complete, as its unique_ptr needs. The service goes before the
// port it listens on.
Relay::~Relay() = default;

void Relay::Stop()
{
    service.reset();
}

void Relay::Start()
{
    if (service)
        return;
    // Clients who called while the relay was stopped had no answer, and will call again.
    port->DiscardWaiting();
    service = std::make_unique<Service>(options, *port);
    // A new service starts with no delay or loss, so the kept conditions are handed to it each
    // time.
    service->SetConditions(conditions);
    // Replaces a requested 0 by the port really taken.
    options.port = service->Port();
}

void Relay::SetConditions(RelayConditions value)
{
    conditions = value;
    if (service)
        service->SetConditions(conditions);
}

} // namespace backend
