/*
 * Times one send through the static dispatcher and one publish through a local broker, each with a
 * single subscribed receiver. Both go through the same measuring function, which also reports the
 * heap allocations of the timed loop.
 */
#include "Allocations.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"

#include <benchmark/benchmark.h>

namespace {

struct Receiver : Tracked {
    void OnKill(const EventInfo_II& kill) { total += kill.int1; }
    void OnBought(const UnitBoughtMessage& message) { total += message.unitId; }

    std::int64_t total = 0;
};

/// Sends once before counting, so that only what every further send allocates is shown.
void Measure(benchmark::State& state, const auto& send)
{
    send();
    const std::int64_t before = AllocationsSoFar();
    for (auto _ : state)
        send();
    // This is the total of the whole loop, not a figure per send: one allocation in each of 1000
    // iterations shows as 1000. Allocations on other threads are missing from it, because the
    // counter is thread-local.
    state.counters["allocations"] = static_cast<double>(AllocationsSoFar() - before);
}

void LocalBattleEvent(benchmark::State& state)
{
    Receiver receiver;
    Dispatcher::Subscribe(EventId::TankKilled, {&receiver, &Receiver::OnKill});
    Measure(state, [] { Dispatcher::Send(EventId::TankKilled, EventInfo_II(1, 2)); });
}
BENCHMARK(LocalBattleEvent);

void PublishedMessage(benchmark::State& state)
{
    Receiver receiver;
    MessageBrokerGlobal broker;
    broker.Receive<UnitBoughtMessage>().Subscribe({&receiver, &Receiver::OnBought});
    Measure(state, [&] { broker.Publish(UnitBoughtMessage{1}); });
}
BENCHMARK(PublishedMessage);

} // namespace
