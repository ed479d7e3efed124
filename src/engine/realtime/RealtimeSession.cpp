/*
 * Keeps the process's one session and drives it from the frame loop: the client dispatches in the
 * realtime phase, the objects' states and a flush follow between frames, and the shutdown phase
 * shuts the client down. TheSession builds the session on its first call.
 */
#include "engine/realtime/RealtimeSession.h"

#include "engine/device/Config.h"
#include "engine/realtime/link/RelayLink.h"
#include "engine/scene/FrameLoop.h"

#include <charconv>

namespace engine {
namespace {

std::unique_ptr<Link> OpenConfiguredRelay()
{
    const std::string address = Config::GetText("relay.address");
    const std::size_t colon = address.rfind(':');
    std::uint16_t port = 0;
    if (colon != std::string::npos)
        std::from_chars(address.data() + colon + 1, address.data() + address.size(), port);
    // The port is still 0 without a colon, without digits after it or above 65535, since
    // from_chars leaves it unchanged on failure.
    if (port == 0)
        throw ConfigError(fmt::format("The setting relay.address is '{}', and not HOST:PORT", address));
    return std::make_unique<RelayLink>(address.substr(0, colon), port);
}

void SendOutgoing()
{
    TheSession().objects.SendStates();
    TheSession().client.Flush();
}

const FrameHook dispatch(Phase::Realtime, [] { TheSession().client.Dispatch(); });
// Ahead of the frame limiter's sleep.
const FrameHook send(Phase::BetweenFrames, SendOutgoing, -100);
const FrameHook shutdown(Phase::Shutdown, [] { TheSession().client.Shutdown(); });

} // namespace

RealtimeSession::RealtimeSession() : client(OpenConfiguredRelay, &objects) {}

RealtimeSession& TheSession()
{
    // Never destroyed: the game's statics may still ask it while they go.
    static auto* const session = new RealtimeSession;
    return *session;
}

} // namespace engine
