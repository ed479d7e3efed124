#pragma once

#include "engine/realtime/WireValue.h"

#include <any>
#include <functional>
#include <optional>
#include <span>

/// Turns wire values into bytes and back. For the main thread only.
namespace engine::WireCodec {

struct CustomType {
    std::uint8_t code;
    std::type_index type;
    std::function<WireBytes(const void*)> encode;
    std::function<std::shared_ptr<void>(const WireBytes&)> decode;
    std::any (*unwrap)(const WireValue&); ///< One object, or an array of them.
};

/// False, and nothing changes, when the code or the type is taken.
bool Register(CustomType type);

/// Lets a `shared_ptr<T>` travel under a code. `encode` turns a `const T&` into bytes, and `decode` the bytes into a
/// `shared_ptr<T>`. A decoder that throws or gives nothing drops the message that it was reading.
template <class T>
bool Register(std::uint8_t code, auto encode, auto decode)
{
    using Pointer = std::shared_ptr<T>;
    const auto encodeAny = [encode](const void* object) -> WireBytes {
        return std::invoke(encode, *static_cast<const T*>(object));
    };
    const auto decodeAny = [decode](const WireBytes& bytes) -> Pointer { return decode(bytes); };
    const auto unwrap = [](const WireValue& value) {
        return value.Is<Pointer>() ? std::any(value.As<Pointer>()) : std::any(value.As<std::vector<Pointer>>());
    };
    return Register({code, typeid(T), encodeAny, decodeAny, unwrap});
}

/// Throws `WireError` for a custom type that is not registered.
WireBytes Encode(const WireValue& value);

/// The same bytes as `Encode` of an object array of these object arrays, written over `bytes` so that a buffer kept
/// between calls is reused.
void EncodeArrays(std::span<const WireArray> arrays, WireBytes& bytes);

/// None unless the bytes are exactly one value and all its custom types decode.
std::optional<WireValue> Decode(std::span<const std::uint8_t> bytes);

/// The value as the C++ type that it was made from; null stays a `WireValue`.
std::any Unwrap(const WireValue& value);

} // namespace engine::WireCodec
