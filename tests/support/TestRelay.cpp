/*
 * Sets up a relay on the local machine and further players who connect to it from the same
 * process. TestRelay directs the game's own client there through the configuration, whereas a Peer
 * opens its own link to the relay's port. A frame hook dispatches the peer's client, so waiting
 * means running frames. What arrives is noted as lines, and the methods that wait clear these once
 * the state is reached.
 */
#include "support/TestRelay.h"

#include "engine/device/Config.h"
#include "engine/realtime/Realtime.h"
#include "engine/realtime/WireCodec.h"
#include "engine/realtime/link/RelayLink.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr const char* APP_ID = "test";

std::string ValueText(const WireBytes& bytes)
{
    return WireCodec::Decode(bytes).value().ToString();
}

} // namespace

TestRelay::TestRelay(backend::RelayOptions options) : Relay(std::move(options))
{
    // The base class has been constructed by now, so the port in use is known.
    Config::Set("relay.address", fmt::format("127.0.0.1:{}", Port()));
    Realtime::Settings().appId = APP_ID;
}

Peer::Peer(const backend::Relay& relay, std::string userId)
    : client(
          [this, port = relay.Port()] {
              // The client gets ownership of the link. The plain pointer is kept for SendBytes,
              // which therefore needs a link that has been opened and that the client still holds.
              auto opened = std::make_unique<RelayLink>("127.0.0.1", port);
              link = opened.get();
              return opened;
          },
          this)
{
    client.settings.appId = APP_ID;
    client.settings.userId = std::move(userId);
    client.AddListener(*this);
    client.eventReceived += BIND(OnEvent);
}

Peer& Peer::Connected()
{
    client.Connect();
    EXPECT_TRUE(RunUntil([&] { return client.IsConnectedAndReady(); }));
    // Drops the lines of the way here, so that a test sees just what comes afterwards.
    Take();
    return *this;
}

Peer& Peer::InLobby()
{
    // The arrow is Peer's own operator, which leads to the client: Connected waits first, and then
    // the client joins.
    Connected()->JoinLobby();
    EXPECT_TRUE(RunUntil([&] { return client.InLobby(); }));
    Take();
    return *this;
}

Peer& Peer::InRoom(const std::string& name, const RoomSetup& setup)
{
    Connected()->JoinOrCreateRoom(name, setup);
    EXPECT_TRUE(RunUntil([&] { return client.InRoom(); }));
    Take();
    return *this;
}

int Peer::Create(const std::string& templatePath, bool forRoom, WireArray data)
{
    // Actor 2 gets FIRST_VIEW_ID + 2 for the first object and VIEW_ID_STRIDE more for the next.
    // Peers in a room thus do not collide while actor numbers stay below the stride. The actor
    // number comes from the room, so join one first.
    const int viewId =
        protocol::FIRST_VIEW_ID + createdCount++ * protocol::VIEW_ID_STRIDE + client.LocalPlayer()->Actor();
    client.Send(protocol::CreateObject{
        0, viewId, forRoom, templatePath, {}, NO_ROTATION, client.Clock().Now(), WireCodec::Encode(std::move(data))});
    return viewId;
}

void Peer::Call(int viewId, SendTo target, const std::string& method, WireArray arguments)
{
    client.Send(protocol::RemoteCall{
        0, {target}, viewId, method, client.Clock().Now(), WireCodec::Encode(std::move(arguments))});
}

void Peer::SendState(int viewId, WireArray values, std::optional<double> time)
{
    // The values are wrapped once more, as the list of a single carrier: {5, 6} is sent as {{5,
    // 6}}.
    const WireArray ofOneCarrier(1, WireValue(std::move(values)));
    client.Send(protocol::States{0, time.value_or(client.Clock().Now()), {{viewId, WireCodec::Encode(ofOneCarrier)}}});
}

void Peer::OnCreate(const protocol::CreateObject& creation)
{
    Note(fmt::format("create {} by {}", creation.viewId, creation.sender));
}

void Peer::OnDestroy(int viewId)
{
    Note(fmt::format("destroy {}", viewId));
}

void Peer::OnCall(const protocol::RemoteCall& call)
{
    Note(fmt::format("call {} {}{} by {}", call.viewId, call.method, ValueText(call.arguments), call.sender));
}

// One message may carry several objects; each gets a line of its own.
void Peer::OnStates(const protocol::States& states)
{
    for (const auto& [viewId, values] : states.objects)
        Note(fmt::format("state {} {} by {}", viewId, ValueText(values), states.sender));
}
