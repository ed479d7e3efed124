/*
 * Writes a squad command as an MS-NRBF stream, reads it back, and checks a received one against
 * its sender and its data. Opening, CommandClass and ArrayOpening build the fixed stretches for
 * both directions: the writer appends them and the reader demands the same bytes, so a change to
 * one of them changes both. Between them lie the sender's id, the command's byte and the data.
 * DeserializeMethod judges the form, while Of and HasFittingData judge the meaning.
 */
#include "game/matchmaking/squads/room/SendData.h"

#include "engine/realtime/Realtime.h"
#include "game/core/events/PayloadBytes.h"
#include "game/matchmaking/squads/room/PhotonPlayerModel.h"

namespace {

using Byte = std::uint8_t;

// Records.
constexpr Byte HEADER = 0x00;
constexpr Byte CLASS_WITH_TYPES = 0x05;
constexpr Byte PRIMITIVE = 0x08;
constexpr Byte REFERENCE = 0x09;
constexpr Byte NULL_OBJECT = 0x0A;
constexpr Byte MESSAGE_END = 0x0B;
constexpr Byte LIBRARY = 0x0C;
constexpr Byte OBJECT_ARRAY = 0x10;

// Kinds of members, and primitive types.
constexpr Byte PRIMITIVE_MEMBER = 0x00;
constexpr Byte OBJECT_MEMBER = 0x02;
constexpr Byte CLASS_MEMBER = 0x04;
constexpr Byte BOOLEAN = 0x01;
constexpr Byte BYTE = 0x02;
constexpr Byte INT32 = 0x08;

// The ids of the stream's objects.
constexpr int ROOT_ID = 1;
constexpr int LIBRARY_ID = 2;
// Nothing in the stream refers back to this id, unlike the array's.
constexpr int COMMAND_ID = -3;
constexpr int ARRAY_ID = 4;

constexpr const char* COMMAND_TYPE = "PhotonSquad.PhotonSquadController+Command";

template <class Field>
void Put(PayloadBytes& stream, Field field)
{
    stream(field);
}

/// Every name here is shorter than 128, so its length is one byte.
void Put(PayloadBytes& stream, const char* name)
{
    const std::string_view text = name;
    // "data" becomes the byte 4 and then its four characters.
    Put(stream, static_cast<Byte>(text.size()));
    stream.Append(WireBytes(text.begin(), text.end()));
}

// Passing by value turns a literal into a const char*, which picks the Put with a length. Other
// fields are written by their own type, so a kind must be a Byte and a count or id an int.
template <class... Fields>
WireBytes BytesOf(Fields... fields)
{
    PayloadBytes stream;
    (Put(stream, fields), ...);
    return stream.Written();
}

template <class Field>
Field Read(PayloadBytes& stream)
{
    Field field{};
    stream(field);
    return field;
}

[[noreturn]] void Refuse()
{
    throw WireError("Not a squad command");
}

void Expect(PayloadBytes& stream, const WireBytes& bytes)
{
    if (!std::ranges::equal(stream.Take(bytes.size()), bytes))
        Refuse();
}

/// Everything before the sender's id.
WireBytes Opening()
{
    // After the class's name come the member count 3, the three names and their three kinds. Then
    // follows what the kinds need: INT32 for the primitive, the type's name and library for the
    // class, nothing for the object. The last LIBRARY_ID belongs to SendData itself. A new member
    // would have to change all these together.
    return BytesOf(HEADER, ROOT_ID, -1, 1, 0,       //
                   LIBRARY, LIBRARY_ID, "Lumbrook", //
                   CLASS_WITH_TYPES, ROOT_ID, "PhotonSquad.SendData", 3, "senderID", "command", "data",
                   PRIMITIVE_MEMBER, CLASS_MEMBER, OBJECT_MEMBER, INT32, COMMAND_TYPE, LIBRARY_ID, LIBRARY_ID);
}

/// Everything between that and the command's byte.
WireBytes CommandClass()
{
    // An enum travels as a class with a single member, value__, here of type BYTE.
    return BytesOf(CLASS_WITH_TYPES, COMMAND_ID, COMMAND_TYPE, 1, "value__", PRIMITIVE_MEMBER, BYTE, LIBRARY_ID);
}

WireBytes ArrayOpening()
{
    // The first ARRAY_ID completes the REFERENCE byte that is already written or read; the second
    // is the array's own id.
    return BytesOf(ARRAY_ID, OBJECT_ARRAY, ARRAY_ID);
}

WireBytes ScalarBytes(const WireValue& value)
{
    // Null is a single byte; a bool or an int has a record byte and a type byte before its value.
    if (value.IsNull())
        return {NULL_OBJECT};
    return value.Is<bool>() ? BytesOf(PRIMITIVE, BOOLEAN, value.As<bool>())
                            : BytesOf(PRIMITIVE, INT32, value.As<int>());
}

WireValue ReadScalar(PayloadBytes& stream, Byte record)
{
    if (record == NULL_OBJECT)
        return {};
    if (record == PRIMITIVE) {
        const auto type = Read<Byte>(stream);
        if (type == INT32)
            return Read<int>(stream);
        if (type == BOOLEAN)
            return Read<bool>(stream);
    }
    // Any other record or type ends here, also an array inside an array.
    Refuse();
}

WireArray ReadArray(PayloadBytes& stream)
{
    Expect(stream, ArrayOpening());
    const int length = Read<int>(stream);
    // A length of 0 is valid and gives an empty array.
    if (length < 0)
        Refuse();

    WireArray elements;
    for (int i = 0; i < length; ++i)
        elements.push_back(ReadScalar(stream, Read<Byte>(stream)));
    return elements;
}

} // namespace

std::shared_ptr<const SendData> SendData::Of(const RealtimeEvent& event)
{
    if (event.code != SQUAD_COMMANDS_EVENT_CODE)
        return nullptr;
    // A value of another type gives a null pointer here, which the test below turns away.
    const auto record = event.value.Or(std::shared_ptr<SendData>());
    const PlayerHandle sender = Realtime::Room().FindPlayer(event.sender);
    // A sender who is no longer found in the room, or has no numeric user id, is turned away as
    // well.
    if (!record || !sender || PhotonPlayerModel::IdOf(*sender) != record->senderID || !record->HasFittingData())
        return nullptr;
    return record;
}

bool SendData::HasFittingData() const
{
    switch (command) {
    case Command::GO_TO_BATTLE:
        // An int and a bool, in that order: {7, true} fits, {7} and {true, 7} do not.
        return data.Is<WireArray>() && data.Elements().size() == 2 && data.Elements()[0].Is<int>() &&
               data.Elements()[1].Is<bool>();
    case Command::KICK:
    case Command::NOT_ENOUGH_FUEL:
    case Command::DECLINE_PLAYER:
    case Command::START_BATTLE:
        return data.Is<int>();
    case Command::CHANGE_READINESS:
        return data.Is<bool>();
    default:
        // The remaining commands need no data, so whatever they carry is accepted. The comparison
        // refuses unknown bytes and relies on Leave being the last command.
        return command <= Command::Leave;
    }
}

WireBytes SendData::SerializeMethod(const SendData& record)
{
    PayloadBytes stream;
    stream.Append(Opening());
    Put(stream, record.senderID);
    stream.Append(CommandClass());
    Put(stream, static_cast<Byte>(record.command));

    if (record.data.Is<WireArray>()) {
        Put(stream, REFERENCE);
        stream.Append(ArrayOpening());
        Put(stream, static_cast<int>(record.data.Elements().size()));
        for (const WireValue& element : record.data.Elements())
            stream.Append(ScalarBytes(element));
    } else {
        stream.Append(ScalarBytes(record.data));
    }
    Put(stream, MESSAGE_END);
    return stream.Written();
}

std::shared_ptr<SendData> SendData::DeserializeMethod(const WireBytes& bytes)
{
    const auto record = std::make_shared<SendData>();
    PayloadBytes stream(bytes);
    Expect(stream, Opening());
    record->senderID = Read<int>(stream);
    Expect(stream, CommandClass());
    // Any byte is taken at this point; HasFittingData sorts out the unknown ones.
    record->command = static_cast<Command>(Read<Byte>(stream));

    // This byte tells an array from a single value, so ReadScalar receives it instead of reading
    // it again.
    const auto dataRecord = Read<Byte>(stream);
    record->data = dataRecord == REFERENCE ? WireValue(ReadArray(stream)) : ReadScalar(stream, dataRecord);
    Expect(stream, {MESSAGE_END});
    return record;
}
