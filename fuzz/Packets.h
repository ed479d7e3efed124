#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

/// A fuzzer's input read as packets, each after a byte that the fuzzer is free to use and a byte with its length.
struct FuzzedPacket {
    std::uint8_t choice;
    std::span<const std::uint8_t> bytes;
};

inline std::vector<FuzzedPacket> SplitIntoPackets(std::span<const std::uint8_t> input)
{
    std::vector<FuzzedPacket> packets;
    while (input.size() >= 2) {
        const std::size_t length = std::min<std::size_t>(input[1], input.size() - 2);
        packets.push_back({input[0], input.subspan(2, length)});
        input = input.subspan(2 + length);
    }
    return packets;
}
