/*
 * Reads each sent message and queues the answer at once for the next `Receive`: entering a room is
 * refused as missing, and the kinds that `ComesBack` accepts return as the same bytes.
 */
#include "engine/realtime/link/OfflineLink.h"

#include "engine/realtime/wire/Protocol.h"

#include <stdexcept>

namespace engine {
namespace {

using namespace protocol;

bool ComesBack(const Message& message)
{
    // With one player, every actor that the audience is asked about is the same.
    if (const auto* event = std::get_if<RaiseEvent>(&message))
        return event->audience.Includes(OfflineLink::ACTOR, OfflineLink::ACTOR, OfflineLink::ACTOR);
    return std::holds_alternative<RoomChange>(message) || std::holds_alternative<FlagChange>(message) ||
           std::holds_alternative<PlayerChange>(message) || std::holds_alternative<SwitchMaster>(message) ||
           std::holds_alternative<LeaveRoom>(message);
}

} // namespace

void OfflineLink::Send(WireBytes bytes)
{
    const std::optional<Message> decoded = Decode(bytes);
    if (!decoded)
        throw std::logic_error("the client sent a message that it cannot read itself");
    const Message& message = *decoded;
    // Only the bytes are given, so the arrival time stays 0.
    if (std::holds_alternative<EnterRoom>(message))
        answers.push_back({Encode(RoomRefused{RoomRefusal::Missing})});
    else if (ComesBack(message))
        answers.push_back({std::move(bytes)});
}

} // namespace engine
