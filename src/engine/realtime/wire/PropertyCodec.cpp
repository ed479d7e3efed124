/*
 * Turns property maps into lists of keys and encoded values and back; when a list repeats a key,
 * the last value that decodes replaces the earlier ones.
 */
#include "engine/realtime/wire/PropertyCodec.h"

#include "engine/realtime/WireCodec.h"

namespace engine::protocol {

PropertyList EncodeProperties(const Properties& properties)
{
    PropertyList list;
    for (const auto& [key, value] : properties)
        list.push_back({key, WireCodec::Encode(value)});
    return list;
}

Properties DecodeProperties(const PropertyList& list)
{
    Properties properties;
    for (const auto& [key, bytes] : list) {
        if (auto value = WireCodec::Decode(bytes))
            properties[key] = std::move(*value);
    }
    return properties;
}

} // namespace engine::protocol
