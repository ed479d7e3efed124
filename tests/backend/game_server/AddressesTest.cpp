/*
 * Checks, from tables of written addresses, which callers count as loopback and which machine an
 * address stands for.
 */
#include "backend/game_server/Addresses.h"

#include <gtest/gtest.h>

TEST(Addresses, LoopbackIsThisMachineForItselfHoweverItIsWritten)
{
    const struct {
        const char* address;
        bool isLoopback;
    } cases[] = {
        {"127.0.0.1", true},
        {"127.8.9.10", true},
        {"::1", true},
        {"0:0:0:0:0:0:0:1", true},
        {"::ffff:127.0.0.1", true},
        {"localhost", true},
        {"128.0.0.1", false},
        {"10.0.0.7", false},
        {"0.0.0.0", false},
        {"::ffff:10.0.0.7", false},
        {"::2", false},
        {"127.0.0.1.example.org", false},
        {"", false},
    };
    for (const auto& [address, isLoopback] : cases)
        EXPECT_EQ(backend::IsLoopback(address), isLoopback) << address;
}

// An IPv6 address is cut to its first 64 bits: 2001:db8:1:2:3:4:5:6 and 2001:DB8:1:2::9 both
// become 2001:db8:1:2::/64, in lower case. IPv4 stays whole, also when written within IPv6;
// loopback gets one shared name, and empty text stays empty.
TEST(Addresses, AnAddressStandsForTheMachineThatOneCallerHasWholeAtLeast)
{
    const struct {
        const char* address;
        const char* machine;
    } cases[] = {
        {"127.0.0.1", "this machine"},
        {"127.0.0.2", "this machine"},
        {"::1", "this machine"},
        {"10.0.0.7", "10.0.0.7"},
        {"::ffff:10.0.0.7", "10.0.0.7"},
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"2001:DB8:1:2::9", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"fe80::1", "fe80::/64"},
        {"", ""},
    };
    for (const auto& [address, machine] : cases)
        EXPECT_EQ(backend::MachineOf(address), machine) << address;
}
