/*
 * Turns event payloads into bytes and back. A payload's Transfer names its fields in wire order,
 * and PayloadBytes either writes or fills them, so both directions share one layout. Serialize and
 * Deserialize wrap Transfer, while CommonDeserialize first picks the class from the event's
 * number. The static helpers give lone vectors and texts the same layout.
 */
#include "game/core/events/EventInfo.h"

#include "engine/base/Format.h"
#include "engine/base/TypeName.h"
#include "engine/realtime/WireCodec.h"
#include "game/core/events/PayloadBytes.h"
#include "game/core/logging/DT.h"

namespace {

template <class Payload>
std::shared_ptr<EventInfo> Make()
{
    return std::make_shared<Payload>();
}

struct IdRange {
    int below;
    std::shared_ptr<EventInfo> (*make)();
};

// Rows must ascend, because the first bound above the id wins: 300 is not below 300, so TankKilled
// goes on to the next row and gets EventInfo_II. The bounds are part of the protocol, so clients
// in one room must agree on them.
constexpr IdRange ID_RANGES[] = {
    {10, Make<EventInfo_I>},     {200, Make<EventInfo_SimpleEvent>}, {300, Make<EventInfo_I>},
    {400, Make<EventInfo_II>},   {500, Make<EventInfo_IV>},          {600, Make<EventInfo_III>},
    {700, Make<EventInfo_IIIV>}, {800, Make<EventInfo_S>},           {900, Make<EventInfo_IIII>},
    {1000, Make<EventInfo_B>},   {1100, Make<EventInfo_IID>},        {1200, Make<EventInfo_IE>},
    {1300, Make<EventInfo_IB>},  {1400, Make<EventInfo_IIIIV>},      {1500, Make<EventInfo_BIIII>},
    {1700, Make<EventInfo_U>},   {1800, Make<EventInfo_IIB>},        {1900, Make<EventInfo_V>},
};

} // namespace

WireBytes EventInfo::Serialize() const
{
    PayloadBytes bytes;
    // Transfer cannot be const, since reading fills the fields. A Transfer must therefore leave
    // the payload unchanged while it writes.
    const_cast<EventInfo*>(this)->Transfer(bytes);
    return bytes.Written();
}

void EventInfo::Deserialize(std::span<const std::uint8_t> bytes, int startIndex)
{
    PayloadBytes reader(bytes, startIndex);
    Transfer(reader);
}

std::shared_ptr<EventInfo> EventInfo::CommonDeserialize(int id, std::span<const std::uint8_t> bytes, int startIndex)
{
    for (const auto& [below, make] : ID_RANGES) {
        if (id < below) {
            const std::shared_ptr<EventInfo> payload = make();
            payload->Deserialize(bytes, startIndex);
            return payload;
        }
    }
    // Ids from 1900 up, such as OnScreenTap, match no row. DeserializeAdapter passes the null on
    // instead of building an envelope.
    DT::LogError("Dispatcher: unknown event id ({0})", id);
    return nullptr;
}

WireBytes EventInfo::SerializeVector3(Vector3 vector)
{
    return EventInfo_V(vector).Serialize();
}

WireBytes EventInfo::SerializeVector2(Vector2 vector)
{
    return EventInfo_V2(vector).Serialize();
}

Vector3 EventInfo::DeserializeVector3(std::span<const std::uint8_t> bytes, int startIndex)
{
    EventInfo_V read;
    read.Deserialize(bytes, startIndex);
    return read.vector;
}

Vector2 EventInfo::DeserializeVector2(std::span<const std::uint8_t> bytes, int startIndex)
{
    EventInfo_V2 read;
    read.Deserialize(bytes, startIndex);
    return read.vector;
}

void EventInfo::SerializeString(std::string text, std::span<std::uint8_t> target, int& position)
{
    const WireBytes bytes = EventInfo_S(std::move(text)).Serialize();
    // The sign is tested first, since a negative position would enlarge the room computed after
    // it. With a target of 10 bytes and position 4, 6 bytes fit and 7 throw, before anything is
    // copied.
    if (position < 0 || CountOf(bytes) > CountOf(target) - position)
        throw WireError("A text does not fit its buffer");
    std::ranges::copy(bytes, target.begin() + position);
    position += CountOf(bytes);
}

std::string EventInfo::DeserializeString(std::span<const std::uint8_t> bytes, int& position)
{
    PayloadBytes reader(bytes, position);
    std::string text;
    reader(text);
    // The end of the text is found from what is left over: of 20 bytes with 6 unread, the position
    // becomes 14. It moves only after a successful read.
    position = CountOf(bytes) - CountOf(reader.TakeRest());
    return text;
}

std::string EventInfo::ToString() const
{
    // Payloads without an override, such as EventInfo_IID, show just their class name in the log.
    return TypeName(typeid(*this));
}

void EventInfo_I::Transfer(PayloadBytes& bytes)
{
    bytes(int1);
}

std::string EventInfo_I::ToString() const
{
    return Format("EventInfo_I: int1 = {0}", int1);
}

void EventInfo_F::Transfer(PayloadBytes& bytes)
{
    bytes(float1);
}

std::string EventInfo_F::ToString() const
{
    return Format("EventInfo_F: float1 = {0}", float1);
}

void EventInfo_B::Transfer(PayloadBytes& bytes)
{
    bytes(bool1);
}

std::string EventInfo_B::ToString() const
{
    return Format("EventInfo_B: bool1 = {0}", bool1);
}

void EventInfo_II::Transfer(PayloadBytes& bytes)
{
    // Sender and receiver share this byte order. Read the other way round, a 1 would become
    // 16777216.
    bytes.BigEndian(int1, int2);
}

std::string EventInfo_II::ToString() const
{
    return Format("EventInfo_II: int1 = {0}, int2 = {1}", int1, int2);
}

void EventInfo_III::Transfer(PayloadBytes& bytes)
{
    bytes.BigEndian(int1, int2, int3);
}

std::string EventInfo_III::ToString() const
{
    return Format("EventInfo_III: int1 = {0}, int2 = {1}, int3 = {2} ", int1, int2, int3);
}

void EventInfo_IIII::Transfer(PayloadBytes& bytes)
{
    bytes.BigEndian(int1, int2, int3, int4);
}

std::string EventInfo_IIII::ToString() const
{
    return Format("EventInfo_IIII: int1 = {0}, int2 = {1}, int3 = {2}, int4 = {3}", int1, int2, int3, int4);
}

void EventInfo_IB::Transfer(PayloadBytes& bytes)
{
    bytes.BigEndian(int1);
    // The flag travels as an integer here, unlike in EventInfo_IIB, and in the opposite byte order
    // to the flag of EventInfo_BIIII.
    bytes.FlagAsInt(bool1, std::endian::big);
}

std::string EventInfo_IB::ToString() const
{
    return Format("EventInfo_IB: int1 = {0}, bool1 = {1}", int1, bool1);
}

void EventInfo_IIB::Transfer(PayloadBytes& bytes)
{
    bytes.BigEndian(int1, int2);
    bytes(bool1);
}

std::string EventInfo_IIB::ToString() const
{
    return Format("EventInfo_IIB: int1 = {0}, int2 = {1}, bool1 = {2}", int1, int2, bool1);
}

void EventInfo_IID::Transfer(PayloadBytes& bytes)
{
    bytes.BigEndian(int1, int2);
    bytes(dbl1);
}

void EventInfo_IV::Transfer(PayloadBytes& bytes)
{
    bytes(int1, vector);
}

void EventInfo_IIV::Transfer(PayloadBytes& bytes)
{
    bytes(int1, int2, vector);
}

void EventInfo_IIIV::Transfer(PayloadBytes& bytes)
{
    bytes(int1, int2, int3, vector);
}

void EventInfo_IIIIV::Transfer(PayloadBytes& bytes)
{
    bytes(int1, int2, int3, int4, vector);
}

void EventInfo_BIIII::Transfer(PayloadBytes& bytes)
{
    bytes.FlagAsInt(bool1, std::endian::little);
    bytes(int1, int2, int3, int4);
}

void EventInfo_V::Transfer(PayloadBytes& bytes)
{
    bytes(vector);
}

void EventInfo_V2::Transfer(PayloadBytes& bytes)
{
    bytes(vector);
}

void EventInfo_S::Transfer(PayloadBytes& bytes)
{
    bytes(str1);
}

void EventInfo_IE::Transfer(PayloadBytes& bytes)
{
    // The locals serve both directions: writing sends them, reading overwrites them. A missing
    // effect is sent as a default one, so the layout stays the same.
    const VehicleEffect sent = effect ? *effect : VehicleEffect();
    int id = sent.id;
    // The enumerations are narrowed to one byte each, so their values must stay within 0 to 255.
    auto type = static_cast<std::uint8_t>(sent.type);
    auto modType = static_cast<std::uint8_t>(sent.modType);
    float value = sent.ModValue();
    float duration = sent.Duration();
    double startTime = sent.StartTime();
    auto source = static_cast<std::uint8_t>(sent.source);
    int consumableId = sent.consumableId;
    bytes(int1, id, type, modType, value, duration, startTime, source, consumableId);

    // The effect is built anew only when reading, so sending leaves the sender's own untouched.
    // The icon does not travel and is None at the receiver.
    if (bytes.IsReading())
        effect = std::make_shared<VehicleEffect>(id, EffectDataParameterType(type), ModifierType(modType), value,
                                                 duration, startTime, BonusType(source), IEIcon::None, consumableId);
}

void EventInfo_U::Transfer(PayloadBytes& bytes)
{
    // The objects have no length in front: reading takes all the bytes that remain, so nothing may
    // follow them in the payload.
    if (!bytes.IsReading())
        return bytes.Append(WireCodec::Encode(objects));

    const std::optional<WireValue> decoded = WireCodec::Decode(bytes.TakeRest());
    if (!decoded)
        throw WireError("The objects of an event cannot be read");
    // A null that was sent becomes an empty array, so handlers can go through the objects without
    // a check for null.
    objects = decoded->IsNull() ? WireArray() : decoded->As<WireArray>();
}
