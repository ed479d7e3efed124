/*
 * Feeds arbitrary relay bytes to a realtime client that already sits in a room with another
 * player's object. Feed queues a packet, FedLink hands it over during Dispatch, and whatever the
 * client sends is dropped, so the setup supplies the relay's answers by hand. The input is used
 * twice: whole, as one wire value, then split into packets, each fed after a client action.
 */
#include "Packets.h"
#include "engine/device/Folders.h"
#include "engine/realtime/NetworkedObjects.h"
#include "engine/realtime/WireCodec.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

#include <cstdlib>

using namespace engine;

namespace {

constexpr int BALL = protocol::FIRST_VIEW_ID + 1;

std::deque<Link::Arrival> fromRelay;

class FedLink final : public Link {
    void Send(WireBytes) override {}
    void Receive(double, std::deque<Arrival>& arrived) override { MoveArrivals(fromRelay, arrived); }
};

/// A custom type that holds a value again, as the game's events do.
struct Envelope {
    WireValue content;
};

void SetUp()
{
    Time::SetFixedStep(true);
    Logger::SetPrinting(false);
    Folders::AddContentRoot("tests/content");
    WireCodec::Register<Envelope>(
        1, [](const Envelope& envelope) { return WireCodec::Encode(envelope.content); },
        [](const WireBytes& bytes) { return std::make_shared<Envelope>(WireCodec::Decode(bytes).value()); });
}

/// A client in a room, with a networked object of another player.
struct Victim {
    Victim()
    {
        client.settings.appId = "fuzz";
        client.Connect();
        Feed(protocol::Encode(protocol::Welcome{protocol::FIRST_NETWORK_TIME}));
        client.JoinRoom("a");
        const protocol::CreateObject ball{1,  BALL,        false, "Realtime/Ball",
                                          {}, NO_ROTATION, 0,     WireCodec::Encode(WireArray())};
        Feed(protocol::Encode(
            protocol::RoomEntered{.actor = 2, .master = 1, .others = {{1}}, .stored = {protocol::Encode(ball)}}));
        // Without the ball, packets about another player's object would have nothing to act on.
        if (!objects.Find(BALL))
            std::abort();
    }

    ~Victim()
    {
        client.Disconnect();
        FrameLoop::RunFrame();
    }

    void Feed(std::span<const std::uint8_t> bytes)
    {
        // Assigning replaces whatever is still queued, so a Dispatch is offered this packet alone.
        fromRelay = {{WireBytes(bytes.begin(), bytes.end())}};
        client.Dispatch();
    }

    /// Brings the client into the states in which it waits for other answers.
    void Act(std::uint8_t choice)
    {
        // Other choices do nothing, so the packet meets the client in its present state.
        switch (choice) {
        case 1:
            client.LeaveRoom();
            break;
        case 2:
            client.JoinLobby();
            break;
        case 3:
            client.FindFriends({"a"});
            break;
        case 4:
            client.JoinRoom("a");
            break;
        case 5:
            client.Room().Set({{"k", 1}});
            break;
        case 6:
            client.Connect();
            break;
        }
    }

    // Declared before the client, so it is constructed first, while the client is not yet built,
    // and destroyed after it.
    NetworkedObjects objects{client};
    RealtimeClient client{[] { return std::make_unique<FedLink>(); }, &objects};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    [[maybe_unused]] static const bool isSetUp = (SetUp(), true);

    // Refused input is fine, and the two values are not compared: the encoded form only has to
    // decode.
    if (const auto value = WireCodec::Decode({data, size}); value && !WireCodec::Decode(WireCodec::Encode(*value)))
        std::abort();

    Victim victim;
    // The bytes 3, 2, 7, 9 call FindFriends and then feed the packet 7, 9.
    for (const auto& [choice, bytes] : SplitIntoPackets({data, size})) {
        victim.Act(choice);
        victim.Feed(bytes);
    }
    return 0;
}
