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

void LocalBattleEvent(benchmark::State& state)
{
    Receiver receiver;
    Dispatcher::Subscribe(EventId::TankKilled, {&receiver, &Receiver::OnKill});
    for (auto _ : state)
        Dispatcher::Send(EventId::TankKilled, EventInfo_II(1, 2));
}
BENCHMARK(LocalBattleEvent);

void PublishedMessage(benchmark::State& state)
{
    Receiver receiver;
    MessageBrokerGlobal broker;
    broker.Receive<UnitBoughtMessage>().Subscribe({&receiver, &Receiver::OnBought});
    for (auto _ : state)
        broker.Publish(UnitBoughtMessage{1});
}
BENCHMARK(PublishedMessage);

} // namespace
