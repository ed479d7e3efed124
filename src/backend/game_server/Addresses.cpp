/*
 * Sorts callers by address: MachineOf first asks IsLoopback, then shortens IPv6 to its network,
 * and returns IPv4 or unparsable text unchanged.
 */
#include "backend/game_server/Addresses.h"

#include <arpa/inet.h>

#include <algorithm>

namespace backend {

bool IsLoopback(std::string_view address)
{
    constexpr unsigned char LOOPBACK_NETWORK = 127;
    const std::string text(address);
    in_addr ipv4{};
    if (inet_pton(AF_INET, text.c_str(), &ipv4) == 1)
        return (ntohl(ipv4.s_addr) >> 24) == LOOPBACK_NETWORK;
    in6_addr ipv6{};
    if (inet_pton(AF_INET6, text.c_str(), &ipv6) == 1)
        return IN6_IS_ADDR_LOOPBACK(&ipv6) || (IN6_IS_ADDR_V4MAPPED(&ipv6) && ipv6.s6_addr[12] == LOOPBACK_NETWORK);
    return address == "localhost";
}

std::string MachineOf(std::string_view address)
{
    constexpr size_t NETWORK_BYTES = 8;
    constexpr size_t IPV4_WITHIN_IPV6 = 12;
    if (IsLoopback(address))
        return "this machine";
    const std::string text(address);
    in6_addr ipv6{};
    if (inet_pton(AF_INET6, text.c_str(), &ipv6) != 1)
        return text;
    char written[INET6_ADDRSTRLEN];
    // Must come before the clearing below: an IPv4 address within IPv6 differs only in its last
    // four bytes, so all of them would otherwise become ::/64 and count as one machine.
    if (IN6_IS_ADDR_V4MAPPED(&ipv6)) {
        in_addr ipv4{};
        std::copy_n(ipv6.s6_addr + IPV4_WITHIN_IPV6, sizeof ipv4, reinterpret_cast<unsigned char*>(&ipv4));
        return inet_ntop(AF_INET, &ipv4, written, sizeof written);
    }
    std::fill(ipv6.s6_addr + NETWORK_BYTES, ipv6.s6_addr + sizeof ipv6.s6_addr, 0);
    return std::string(inet_ntop(AF_INET6, &ipv6, written, sizeof written)) + "/64";
}

} // namespace backend
