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
