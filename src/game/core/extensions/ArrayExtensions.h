#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace ArrayExtensions {

/// The items from `start` on; none if that is at or beyond the end.
template <class T>
std::optional<std::vector<T>> Trim(const std::vector<T>& array, int start)
{
    if (start < 0)
        throw std::invalid_argument("Trim: start is negative");
    if (start >= std::ssize(array))
        return std::nullopt;
    return std::vector<T>(array.begin() + start, array.end());
}

} // namespace ArrayExtensions

/// Integers as the realtime service orders their bytes, the most significant first. The offset moves on, and a buffer
/// that is too short throws `std::out_of_range`.
namespace PhotonExtensions {

void Serialize(std::span<const int> values, std::span<std::uint8_t> target, int& targetOffset);
std::vector<int> Deserialize(int arrayLenght, std::span<const std::uint8_t> bytes, int& targetOffset);

} // namespace PhotonExtensions
