#include "engine/realtime/wire/Protocol.h"

#include "engine/realtime/wire/Packing.h"

namespace engine::protocol {
namespace {

template <std::size_t... index>
Message EmptyMessage(std::size_t type, std::index_sequence<index...>)
{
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

std::optional<Message> Decode(std::span<const std::uint8_t> bytes)
{
    try {
        Unpacker unpack(bytes);
        Message message =
            EmptyMessage(unpack.Read<std::uint8_t>(), std::make_index_sequence<std::variant_size_v<Message>>());
        if (std::holds_alternative<Hello>(message)) {
            if (const auto version = Unpacker(unpack).Read<std::uint16_t>(); version != VERSION)
                return Hello{.version = version};
        }

        std::visit(unpack, message);
        if (unpack.AtEnd())
            return message;
    } catch (const WireError&) {
    }
    return std::nullopt;
}

bool IsExpendable(std::span<const std::uint8_t> bytes)
{
    static const std::size_t statesType = Message(States{}).index();
    return !bytes.empty() && bytes[0] == statesType;
}

} // namespace engine::protocol
