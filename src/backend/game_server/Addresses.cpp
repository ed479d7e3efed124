#include "backend/game_server/Addresses.h"

#include <arpa/inet.h>
#include <string>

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

} // namespace backend
