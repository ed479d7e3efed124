/*
 * Loads a relay with two hundred clients in this same process, and measures its processor use and
 * the delay of the states it passes on. `Crowd` plays all the clients on one thread: its
 * constructor returns once each has entered a room and has a view id, and every tick then sends
 * one state for each client at staggered moments. Received states give their delays, which the
 * benchmark sorts into percentiles. A second benchmark measures the relay with no clients at all.
 */
#include "backend/relay/Relay.h"
#include "engine/realtime/link/Transport.h"
#include "engine/realtime/wire/Protocol.h"
#include "engine/scene/Time.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <ctime>
#include <random>
#include <thread>

using namespace engine;

namespace {

// In one interval of 0.1 s the 200 clients send a state each, and each should reach the 9 others
// in its room: 1800 deliveries, or 18,000 a second. A state must have room for the `double` that
// carries its time.
constexpr int ROOMS = 20;
constexpr int CLIENTS_IN_A_ROOM = 10;
constexpr int CLIENTS = ROOMS * CLIENTS_IN_A_ROOM;
constexpr double STATE_INTERVAL = 0.1;
constexpr std::size_t SOLDIER_STATE_BYTES = 80;
constexpr double SECONDS = 5;

/// The processor time of every thread but this one, which is the relay's.
double RelayCpuSeconds()
{
    const auto read = [](clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    return read(CLOCK_PROCESS_CPUTIME_ID) - read(CLOCK_THREAD_CPUTIME_ID);
}

/// All the clients, as connections of one socket. Each state carries the moment at which it was sent.
class Crowd final : public Transport::Receiver {
public:
    explicit Crowd(std::uint16_t port)
    {
        for (int i = 0; i < CLIENTS; ++i)
            transport.Connect(Transport::Resolve("127.0.0.1", port).value());
        // View ids arrive through `OnMessage`, which runs only while the transport is served, so
        // the wait has to serve it.
        while (viewIds.size() < CLIENTS || !transport.IsSettled())
            ServeUntil(Time::Real() + STATE_INTERVAL);
    }

    /// One state from each client, as the game sends them: each room has its tick, and each of its clients sends at the
    /// end of the frame in which that falls.
    void PlayOneTick()
    {
        const double start = Time::Real();
        // Sorted by time, and a multimap because two clients may draw the same moment.
        std::multimap<double, ConnectionId> turns;
        for (const auto& [connection, viewId] : viewIds) {
            const double tick = STATE_INTERVAL * static_cast<double>(connection % ROOMS) / ROOMS;
            const double frameEnd = std::uniform_real_distribution(0.0, Time::FIXED_FRAME)(chance);
            // Keeps each turn within the interval: room 19 has its tick at 0.095, and with 0.01
            // more the turn would be at 0.105, so it wraps to 0.005.
            turns.emplace(std::fmod(tick + frameEnd, STATE_INTERVAL), connection);
        }

        for (const auto& [offset, connection] : turns) {
            ServeUntil(start + offset);
            // Read after the wait, so that the delay counts from the sending and not from the
            // planned moment. Sender and receiver share one process, so the raw bytes of the clock
            // can be compared.
            const double now = Time::Real();
            WireBytes values(SOLDIER_STATE_BYTES);
            std::memcpy(values.data(), &now, sizeof now);
            Send(connection, protocol::States{.objects = {{viewIds[connection], values}}});
            transport.Flush();
        }
        // Receives what is still under way and fills up the interval, so that a round lasts at
        // least 0.1 s.
        ServeUntil(start + STATE_INTERVAL);
    }

    std::vector<double> delays;

private:
    void ServeUntil(double time)
    {
        // Serves at least once even if the time has passed, so a late turn still takes in
        // messages. What this loop costs falls on the calling thread, which `RelayCpuSeconds`
        // subtracts.
        do
            transport.Service(*this);
        while (Time::Real() < time);
    }

    void Send(ConnectionId connection, const protocol::Message& message)
    {
        transport.Send(connection, protocol::Encode(message));
    }

    void OnOpened(ConnectionId connection) override
    {
        // The room is named by the remainder of the connection's id: 7, 27 and 47 all ask for room
        // "7". Whoever comes first may create it and the others may join.
        Send(connection, protocol::Hello{});
        Send(connection,
             protocol::EnterRoom{.mayJoin = true, .mayCreate = true, .name = std::to_string(connection % ROOMS)});
    }

    void OnMessage(ConnectionId connection, std::span<const std::uint8_t> bytes) override
    {
        const protocol::Message message = protocol::Decode(bytes).value();
        if (const auto* entered = std::get_if<protocol::RoomEntered>(&message)) {
            viewIds[connection] = protocol::FIRST_VIEW_ID + entered->actor;
            // The object is announced as soon as the view id is known, so it precedes every state
            // that names it.
            Send(connection, protocol::CreateObject{.viewId = viewIds[connection]});
        } else if (const auto* states = std::get_if<protocol::States>(&message)) {
            double sentAt = 0;
            // `PlayOneTick` puts one object into each message, with the time in its first bytes.
            std::memcpy(&sentAt, states->objects.at(0).values.data(), sizeof sentAt);
            delays.push_back(Time::Real() - sentAt);
        }
    }

    // A lost client would quietly lighten the load, so the run stops instead.
    void OnClosed(ConnectionId) override { throw std::runtime_error("The relay closed a connection"); }

    Transport transport{{.maxConnections = CLIENTS, .maxIncomingMessage = protocol::MAX_RELAY_MESSAGE}};
    std::map<ConnectionId, int> viewIds;
    // Seeded by default, so the turns are drawn alike in every run.
    std::mt19937 chance;
};

/// The goal is under 10 % of one core, and under 5 ms at the 99th percentile.
void RelayWithTwentyRoomsOfTen(benchmark::State& state)
{
    Time::SetFixedStep(false);
    const backend::Relay relay;
    // Declared after the relay, so it is destroyed first and its clients never outlive the relay.
    Crowd crowd(relay.Port());
    // Both clocks start after the crowd has connected, so the entering of rooms is not counted.
    const double start = Time::Real();
    const double cpuAtStart = RelayCpuSeconds();
    for (auto _ : state)
        crowd.PlayOneTick();

    state.counters["core_percent"] = 100 * (RelayCpuSeconds() - cpuAtStart) / (Time::Real() - start);
    std::ranges::sort(crowd.delays);
    const auto received = static_cast<double>(crowd.delays.size());
    // Fifty rounds should give 90,000 delays, so the median is at index 45,000 and the 99th
    // percentile at 89,100. `at` throws if nothing arrived.
    state.counters["delay_p50_ms"] = 1000 * crowd.delays.at(crowd.delays.size() / 2);
    state.counters["delay_p99_ms"] = 1000 * crowd.delays.at(crowd.delays.size() * 99 / 100);
    state.counters["arrived_percent"] =
        100 * received / static_cast<double>(state.iterations() * CLIENTS * (CLIENTS_IN_A_ROOM - 1));
}
BENCHMARK(RelayWithTwentyRoomsOfTen)
    ->Iterations(SECONDS / STATE_INTERVAL)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void RelayIdle(benchmark::State& state)
{
    Time::SetFixedStep(false);
    const backend::Relay relay;
    // Lets the relay finish starting before its processor time is first read.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const double cpuAtStart = RelayCpuSeconds();
    for (auto _ : state)
        std::this_thread::sleep_for(std::chrono::seconds(1));
    // The process clock is read just before the thread's, so for a relay that does next to nothing
    // the difference may fall slightly below zero.
    state.counters["cpu_ms"] = 1000 * std::max(0.0, RelayCpuSeconds() - cpuAtStart);
}
BENCHMARK(RelayIdle)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
