/*
 * Lets a script stop, start and disturb the built-in server and relay, and counts the bytes sent
 * upstream. Each reader parses its words at once and returns a step that acts later. A malformed
 * line therefore fails on reading, while the absence of a built-in server or relay shows only when
 * the step runs and asks BuiltInBackend for it.
 */
#include "app/BuiltInBackend.h"
#include "app/script/Vocabulary.h"
#include "backend/game_server/GameServer.h"
#include "backend/relay/Relay.h"
#include "engine/realtime/link/RelayLink.h"
#include "engine/value/Json.h"

namespace app {
namespace {

ScriptStep ReadFault(ScriptLine& line)
{
    // The remaining words are joined by single spaces, so the parser gets one text however the
    // line was spaced.
    std::string text;
    while (!line.AtEnd())
        text += (text.empty() ? "" : " ") + line.WordOrText("a fault");
    try {
        // The capture parses the fault while the line is read, inside this try, so a mistake
        // becomes a ScriptError before anything is injected.
        return Do(
            [fault = backend::Fault::Parse(text)] { BuiltInBackend::RunningServer().InjectedFaults().Add(fault); });
    } catch (const std::invalid_argument& mistake) {
        throw ScriptError(mistake.what());
    }
}

ScriptStep ReadOptionsPatch(ScriptLine& line)
{
    const std::optional<engine::Value> patch = engine::Json::Parse(line.WordOrText("a JSON merge patch"));
    // Text that is valid JSON but not an object, such as a list or a number, is refused as well.
    if (!patch || !patch->IsDictionary())
        throw ScriptError("the patch is no JSON object");
    return Do([patch] { BuiltInBackend::RunningServer().PatchDocument(*patch); });
}

const StepDefinition SERVER("server", [](ScriptLine& line) {
    if (line.Accept("stop"))
        return Do([] { BuiltInBackend::RunningServer().Stop(); });
    if (line.Accept("start"))
        return Do([] { BuiltInBackend::RunningServer().Start(); });
    if (line.Accept("heal"))
        return Do([] { BuiltInBackend::RunningServer().InjectedFaults().Clear(); });
    if (line.Accept("fault"))
        return ReadFault(line);
    if (line.Accept("options"))
        return ReadOptionsPatch(line);
    throw ScriptError("expected stop, start, fault, heal or options");
});

const StepDefinition RELAY("relay", [](ScriptLine& line) {
    if (line.Accept("stop"))
        return Do([] { BuiltInBackend::RunningRelay().Stop(); });
    if (line.Accept("start"))
        return Do([] { BuiltInBackend::RunningRelay().Start(); });
    // Without this, a bare "relay" would fall through to the default conditions and act like
    // "heal".
    if (line.AtEnd())
        throw ScriptError("expected stop, start, heal, delay or loss");

    // The conditions start from their defaults and are sent as a whole, so "loss" alone also drops
    // a delay set by an earlier step. When both are given, "delay" has to come before "loss".
    backend::RelayConditions conditions;
    if (!line.Accept("heal")) {
        if (line.Accept("delay"))
            conditions.delaySeconds = line.Seconds();
        if (line.Accept("loss"))
            conditions.loss = line.Number("a share from 0 to 1");
    }
    if (conditions.loss < 0 || conditions.loss > 1)
        throw ScriptError("the loss is a share from 0 to 1");
    return Do([conditions] { BuiltInBackend::RunningRelay().SetConditions(conditions); });
});

/// What this client sent up to the relay, acknowledgements and pings included.
const TimingsCounter upstreamBytes("upstream_bytes", engine::RelayLink::BytesSentSinceStart);

} // namespace
} // namespace app
