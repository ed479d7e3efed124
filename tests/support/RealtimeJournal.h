/*
 * Turns what a realtime client reports into short lines of text, one line for each callback. The
 * handlers format their arguments and hand the result to Note, which a derived class defines, so
 * this class stores nothing itself. Properties go through Words, which gives them the same form in
 * room, player and list lines.
 */
#pragma once

#include "engine/base/Event.h"
#include "engine/realtime/RealtimeListener.h"

#include <fmt/format.h>

/// Puts every realtime callback into words.
class RealtimeJournal : public engine::Tracked, public engine::RealtimeListener {
public:
    // Receives one finished line, from within the callback that it describes.
    virtual void Note(const std::string& line) = 0;

    // Not an override like the handlers below: whoever owns the client has to connect it to the
    // client's event source, as Peer does with eventReceived.
    void OnEvent(const engine::RealtimeEvent& event)
    {
        Note(fmt::format("event {} from {}: {}", event.code, event.sender, event.value.ToString()));
    }

private:
    // Puts a space before each pair, so the result can be appended directly and no properties add
    // nothing: a=1 and b=2 give " a=1 b=2".
    static std::string Words(const engine::Properties& properties)
    {
        std::string words;
        for (const auto& [key, value] : properties)
            words += fmt::format(" {}={}", key, value.ToString());
        return words;
    }

    void OnConnectedToMaster() override { Note("connected"); }
    void OnDisconnected(engine::DisconnectReason reason) override { Note(fmt::format("disconnected {}", reason)); }
    void OnLobbyJoined() override { Note("lobby"); }
    void OnRoomCreated() override { Note("created"); }
    void OnCreateFailed(engine::RoomRefusal refusal) override { Note(fmt::format("create failed {}", refusal)); }
    void OnRoomJoined() override { Note("joined"); }
    void OnJoinFailed(engine::RoomRefusal refusal) override { Note(fmt::format("join failed {}", refusal)); }
    void OnRoomLeft() override { Note("left"); }
    void OnPlayerEntered(const engine::PlayerHandle& player) override
    {
        Note(fmt::format("{} entered", player->Actor()));
    }
    void OnPlayerLeft(const engine::PlayerHandle& player) override { Note(fmt::format("{} left", player->Actor())); }
    void OnMasterSwitched(const engine::PlayerHandle& master) override
    {
        Note(fmt::format("master {}", master->Actor()));
    }
    void OnRoomPropertiesUpdate(const engine::Properties& changed) override { Note("room" + Words(changed)); }

    void OnPlayerPropertiesUpdate(const engine::PlayerHandle& player, const engine::Properties& changed) override
    {
        Note(fmt::format("player {}{}", player->Actor(), Words(changed)));
    }

    // Writes all rooms of one update into a single line, in the order given. A removed room shows
    // just its name; another might read "list [arena open 2/8 mode=1]". An update without rooms
    // gives "list".
    void OnRoomListUpdate(const std::vector<engine::RoomListing>& rooms) override
    {
        std::string line = "list";
        for (const engine::RoomListing& room : rooms) {
            line += room.isRemoved ? fmt::format(" [{} removed]", room.name)
                                   : fmt::format(" [{} {} {}/{}{}]", room.name, room.isOpen ? "open" : "closed",
                                                 room.playerCount, room.maxPlayers, Words(room.properties));
        }
        Note(line);
    }
};
