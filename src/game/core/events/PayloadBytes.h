#pragma once

#include "engine/realtime/WireValue.h"

#include <bit>
#include <span>
#include <string>

/// Writes fields into bytes, or reads them back, so that one function states a layout for both directions:
/// `bytes(id, position, name)`. It serves event payloads and the game's other custom types.
///
/// Numbers are little-endian, a flag is one byte, a vector its floats, and a text its count of bytes and then those.
/// Reading past the end throws `WireError`.
class PayloadBytes {
public:
    /// For writing.
    PayloadBytes() = default;

    /// For reading.
    explicit PayloadBytes(std::span<const std::uint8_t> bytes, int startIndex = 0);

    bool IsReading() const { return reading; }
    const engine::WireBytes& Written() const { return written; }

    template <class... Fields>
    void operator()(Fields&... fields)
    {
        (Transfer(fields), ...);
    }

    template <std::same_as<int>... Fields>
    void BigEndian(Fields&... fields)
    {
        (TransferNumber(&fields, sizeof(int), std::endian::big), ...);
    }

    void FlagAsInt(bool& flag, std::endian order);
    void Append(std::span<const std::uint8_t> bytes);
    std::span<const std::uint8_t> Take(std::size_t count);
    std::span<const std::uint8_t> TakeRest() { return Take(unread.size()); }

private:
    template <class Number>
        requires std::is_arithmetic_v<Number>
    void Transfer(Number& number)
    {
        TransferNumber(&number, sizeof(Number), std::endian::little);
    }

    void Transfer(bool& flag);
    void Transfer(engine::Vector2& vector);
    void Transfer(engine::Vector3& vector);
    void Transfer(std::string& text);
    void TransferNumber(void* number, std::size_t size, std::endian order);

    bool reading = false;
    std::span<const std::uint8_t> unread;
    engine::WireBytes written;
};
