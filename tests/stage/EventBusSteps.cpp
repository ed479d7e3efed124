/*
 * Lets a script drive the event dispatcher: one action sets up the wire format and a logging
 * listener, the others send events whose arrival shows up as "kill N from SENDER" in the log.
 */
#include "app/script/Vocabulary.h"
#include "engine/content/Resources.h"
#include "engine/realtime/WireCodec.h"
#include "game/core/events/Dispatcher.h"

using namespace app;

namespace {

void Open()
{
    using Envelope = Dispatcher::PhotonEventAdapter;
    WireCodec::Register<Envelope>(Envelope::TYPE_CODE, Envelope::SerializeAdapter, Envelope::DeserializeAdapter);
    Resources::LoadTemplate("Events/TracingDispatcher")->Copy();
    Dispatcher::Subscribe(EventId::TankKilled, [](const BattleEvent& event) {
        Logger::Info(fmt::format("kill {} from {}", event.As<EventInfo_II>().int1, event.sender));
    });
}

void SendFaultyEvents()
{
    Dispatcher::Send(EventId::OnScreenTap, EventInfo_I(1), EventTargetType::ToOthers);
    // The payload type is the mismatch here: the listener in `Open` reads this event as an
    // `EventInfo_II`.
    Dispatcher::Send(EventId::TankKilled, EventInfo_I(1), EventTargetType::ToOthers);
}

/// bus open | faulty | kill NUMBER TARGET [ACTOR]
const StepDefinition BUS("bus", [](ScriptLine& line) {
    if (line.Accept("open"))
        return Do(Open);
    if (line.Accept("faulty"))
        return Do(SendFaultyEvents);
    if (!line.Accept("kill"))
        throw ScriptError("unknown action");

    const int number = ToInt(line.Number("a number"));
    const auto target = ToEnum<EventTargetType>(line.Word("a target"));
    const int actor = line.NextIsNumber() ? ToInt(line.Number("an actor")) : 0;
    // Captured by value, since the step runs after these locals are gone. `bus kill 7 ToOthers`
    // sends (7, 0) with actor 0.
    return Do([=] { Dispatcher::Send(EventId::TankKilled, EventInfo_II(number, 0), target, actor); });
});

} // namespace
