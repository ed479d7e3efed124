/*
 * Moves fields between variables and bytes, in a direction fixed by the constructor. Numbers and
 * flags go through TransferNumber, and vectors and texts are built from those. Writing appends to
 * `written`; reading consumes `unread` from the front through Take, the one place that checks the
 * length.
 */
#include "game/core/events/PayloadBytes.h"

#include "engine/base/Text.h"

#include <algorithm>

using namespace engine;

PayloadBytes::PayloadBytes(std::span<const std::uint8_t> bytes, int startIndex) : reading(true), unread(bytes)
{
    // Skips the bytes before the payload. A negative index becomes a huge size_t, so it throws
    // like one past the end.
    Take(startIndex);
}

void PayloadBytes::FlagAsInt(bool& flag, std::endian order)
{
    int number = flag;
    TransferNumber(&number, sizeof(number), order);
    flag = number != 0;
}

void PayloadBytes::Append(std::span<const std::uint8_t> bytes)
{
    written.insert(written.end(), bytes.begin(), bytes.end());
}

void PayloadBytes::Transfer(bool& flag)
{
    std::uint8_t byte = flag;
    Transfer(byte);
    flag = byte != 0;
}

void PayloadBytes::Transfer(Vector2& vector)
{
    (*this)(vector.x, vector.y);
}

void PayloadBytes::Transfer(Vector3& vector)
{
    (*this)(vector.x, vector.y, vector.z);
}

void PayloadBytes::Transfer(std::string& text)
{
    // When reading, the count in the bytes replaces this one. A negative count also makes Take
    // throw.
    int length = CountOf(text);
    Transfer(length);
    if (!reading) {
        written.insert(written.end(), text.begin(), text.end());
        return;
    }

    // Decoding replaces what is not UTF-8.
    const std::span<const std::uint8_t> bytes = Take(length);
    text = Text::Encode(Text::Decode(std::string(bytes.begin(), bytes.end())));
}

void PayloadBytes::TransferNumber(void* number, std::size_t size, std::endian order)
{
    const std::span bytes(static_cast<std::uint8_t*>(number), size);
    if (reading) {
        std::ranges::copy(Take(size), bytes.begin());
        if (order != std::endian::native)
            std::ranges::reverse(bytes);
    } else if (order == std::endian::native) {
        Append(bytes);
    } else {
        // Appends the bytes backwards instead of reversing them in place, which would alter the
        // caller's field.
        written.insert(written.end(), bytes.rbegin(), bytes.rend());
    }
}

std::span<const std::uint8_t> PayloadBytes::Take(std::size_t count)
{
    if (count > unread.size())
        throw WireError("A payload is shorter than its fields");
    // With 10 bytes unread and a count of 4, returns the first 4 and leaves 6. The result views
    // the source bytes without copying them.
    return std::exchange(unread, unread.subspan(count)).first(count);
}
