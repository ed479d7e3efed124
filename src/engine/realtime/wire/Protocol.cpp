/*
 * Turns messages into bytes and back. Encoding writes the type byte and then lets the message pack
 * its own members. Decoding goes the other way round: it makes an empty message of the type that
 * the byte names, then visits it with the unpacker to fill it.
 */
#include "engine/realtime/wire/Protocol.h"

#include "engine/realtime/wire/Packing.h"

namespace engine::protocol {
namespace {

template <std::size_t... index>
Message EmptyMessage(std::size_t type, std::index_sequence<index...>)
{
    // One maker for each alternative, in the variant's order, so that a type known only at run
    // time picks the message to build: 1 gives an empty `Farewell`.
    static constexpr Message (*MAKERS[])() = {[] { return Message(std::in_place_index<index>); }...};
    if (type >= std::size(MAKERS))
        throw WireError("A message has an unknown type");
    return MAKERS[type]();
}

} // namespace

bool Audience::Includes(int actor, int sender, int master) const
{
    switch (target) {
    case SendTo::Others:
        return actor != sender;
    case SendTo::All:
    case SendTo::AllBuffered:
        return true;
    case SendTo::Master:
        return actor == master;
    case SendTo::Actors:
        return std::ranges::find(actors, actor) != actors.end();
    }
    return false;
}

WireBytes Encode(const Message& message)
{
    Packer pack;
    pack(static_cast<std::uint8_t>(message.index()));
    std::visit(pack, message);
    return pack.Take();
}

WireBytes Encode(const States& states)
{
    constexpr std::size_t STATES_TYPE = std::variant_size_v<Message> - 1;
    // The index above holds only while `States` is the last alternative; adding one after it stops
    // the build here.
    static_assert(std::same_as<std::variant_alternative_t<STATES_TYPE, Message>, States>);
    // Type, sender, time and count, then each state with its view id and its count; taken at once, since a batch
    // fills most of a datagram.
    std::size_t size = 1 + sizeof states.sender + sizeof states.time + 3;
    for (const ObjectState& state : states.objects)
        size += sizeof state.viewId + 3 + state.values.size();
    WireBytes bytes;
    bytes.reserve(size);
    Packer pack(std::move(bytes));
    pack(static_cast<std::uint8_t>(STATES_TYPE));
    const_cast<States&>(states).Pack(pack);
    return pack.Take();
}

std::optional<Message> Decode(std::span<const std::uint8_t> bytes)
{
    try {
        Unpacker unpack(bytes);
        Message message =
            EmptyMessage(unpack.Read<std::uint8_t>(), std::make_index_sequence<std::variant_size_v<Message>>());
        if (std::holds_alternative<Hello>(message)) {
            // A copy reads the version, so `unpack` still stands before it and the visit below can
            // read the whole `Hello`.
            if (const auto version = Unpacker(unpack).Read<std::uint16_t>(); version != VERSION)
                return Hello{.version = version};
        }

        std::visit(unpack, message);
        // The visit advances `unpack` itself, so bytes left over show here and the message is
        // dropped.
        if (unpack.AtEnd())
            return message;
    } catch (const WireError&) {
        return std::nullopt;
    }
    return std::nullopt;
}

bool IsExpendable(std::span<const std::uint8_t> bytes)
{
    static const std::size_t statesType = Message(States{}).index();
    // Only the type byte counts, so a batch that would not decode is expendable too.
    return !bytes.empty() && bytes[0] == statesType;
}

} // namespace engine::protocol
