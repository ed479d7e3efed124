#include "Packets.h"
#include "backend/relay/Switchboard.h"

#include <cstdlib>

using namespace backend;

namespace {

// The master of the room "a", who only listens; then two more in that room, one in the lobby, one just welcomed,
// and one who has not said a word.
constexpr ConnectionId BYSTANDER = 1;
constexpr ConnectionId LAST_IN_ROOM = 3;
constexpr ConnectionId IN_LOBBY = 4;
constexpr ConnectionId UNGREETED = 6;
constexpr double NOW = protocol::FIRST_NETWORK_TIME;

/// Whatever the others send, the relay says nothing unreadable and keeps the bystander.
class CheckingOutlet final : public Outlet {
    void Send(ConnectionId, const WireBytes& bytes) override
    {
        if (!protocol::Decode(bytes))
            std::abort();
    }

    void Close(ConnectionId connection) override
    {
        if (connection == BYSTANDER)
            std::abort();
    }
};

void Populate(Switchboard& switchboard)
{
    for (ConnectionId connection = BYSTANDER; connection <= UNGREETED; ++connection) {
        const auto send = [&](const protocol::Message& message) {
            switchboard.Receive(connection, protocol::Encode(message), NOW);
        };
        switchboard.Open(connection);
        if (connection != UNGREETED)
            send(protocol::Hello{});
        if (connection == IN_LOBBY)
            send(protocol::JoinLobby{});
        if (connection <= LAST_IN_ROOM) {
            send(protocol::EnterRoom{.mayJoin = true, .mayCreate = true, .name = "a", .lobbyKeys = {"k"}});
            send(protocol::CreateObject{.viewId = protocol::FIRST_VIEW_ID + static_cast<int>(connection)});
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CheckingOutlet outlet;
    Switchboard switchboard({}, outlet);
    Populate(switchboard);
    for (const auto& [choice, bytes] : SplitIntoPackets({data, size}))
        switchboard.Receive(BYSTANDER + 1 + choice % (UNGREETED - BYSTANDER), bytes, NOW);
    for (ConnectionId connection = BYSTANDER; connection <= UNGREETED; ++connection)
        switchboard.Forget(connection);
    return 0;
}
