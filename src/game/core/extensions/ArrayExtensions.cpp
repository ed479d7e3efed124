/*
 * Converts between ints and big-endian bytes, four per int, at an offset shared with the caller so
 * that successive calls continue where the last stopped.
 */
#include "game/core/extensions/ArrayExtensions.h"

#include "engine/base/Numbers.h"

namespace PhotonExtensions {

void Serialize(std::span<const int> values, std::span<std::uint8_t> target, int& targetOffset)
{
    for (const int value : values) {
        // 0x01020304 becomes 01 02 03 04.
        for (const int shift : {24, 16, 8, 0})
            engine::ItemAt(target, targetOffset++) = static_cast<std::uint8_t>(value >> shift);
    }
}

std::vector<int> Deserialize(int arrayLenght, std::span<const std::uint8_t> bytes, int& targetOffset)
{
    // A count of zero or less gives an empty list and leaves the offset alone.
    std::vector<int> values;
    for (int i = 0; i < arrayLenght; ++i) {
        int value = 0;
        for (const int shift : {24, 16, 8, 0})
            value |= engine::ItemAt(bytes, targetOffset++) << shift;
        values.push_back(value);
    }
    return values;
}

} // namespace PhotonExtensions
