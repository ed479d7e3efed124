#pragma once

#include "engine/base/Enum.h"
#include "engine/realtime/WireValue.h"

namespace engine {
struct RealtimeEvent;
}

/// A command between the members of a squad.
struct SendData {
    NAMED_ENUM_OF(Command, std::uint8_t, PREPARE_TO_BATTLE, BATTLE_CANCELED, GO_TO_BATTLE, DISSOLVE_SQUAD, KICK,
                  NOT_ENOUGH_FUEL, ACCEPT_PLAYER, DECLINE_PLAYER, CHANGE_READINESS, READY, START_BATTLE, Leave);

    static constexpr std::uint8_t TYPE_CODE = 'S';
    static constexpr std::uint8_t SQUAD_COMMANDS_EVENT_CODE = 2;

    /// Null unless the event is a command with the data that it needs, from the player whom it names as its sender.
    static std::shared_ptr<const SendData> Of(const engine::RealtimeEvent& event);

    /// The bytes are an MS-NRBF stream of this one record. Anything else throws `WireError`.
    static engine::WireBytes SerializeMethod(const SendData& record);
    static std::shared_ptr<SendData> DeserializeMethod(const engine::WireBytes& bytes);

    bool HasFittingData() const;

    int senderID = 0;
    Command command{};
    engine::WireValue data; ///< Null, an int, a bool, or an array of those.
};
