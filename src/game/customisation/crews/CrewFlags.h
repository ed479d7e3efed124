#pragma once

#include "engine/base/Enum.h"
#include "game/shop/prices/Price.h"

#include <cstdint>
#include <string>

/// What a crew is to the player right now, as the crew displays read it.
NAMED_FLAGS(CrewFlags, None = 0, Selected = 1, Hidden = 32, Special = 64, ComingSoon = 128, NotAvailableByLevel = 256,
            ForInstalledUnit = 512, Purchased = 1024, Installed = 2048, Temporary = 4096, UpgradedMaximally = 8192,
            ForVip = 16384, WaitingDiscountEnd = 32768, WaitingNextLevel = 65536, WaitingServiceTimeEnd = 131072,
            Waitings = WaitingDiscountEnd | WaitingNextLevel | WaitingServiceTimeEnd, NotForShop = Hidden | Special,
            HiddenIfNotPurchased = Hidden | Special | ComingSoon);

namespace CrewFlagsEx {

constexpr bool HasAny(CrewFlags flags, CrewFlags mask)
{
    return engine::HasAnyFlag(flags, mask);
}
constexpr CrewFlags Add(CrewFlags flags, CrewFlags added)
{
    return flags | added;
}
constexpr CrewFlags Add(CrewFlags flags, CrewFlags added, bool condition)
{
    return condition ? flags | added : flags;
}
/// Adds only bits of `mask`, and only when the test holds.
template <class Test>
CrewFlags Add(CrewFlags flags, CrewFlags added, CrewFlags mask, Test test)
{
    return (added & ~mask) == CrewFlags::None && test() ? flags | added : flags;
}
constexpr CrewFlags Remove(CrewFlags flags, CrewFlags removed)
{
    return flags & ~removed;
}

} // namespace CrewFlagsEx

/// The values that a crew display shows; copied into every announcement.
struct CrewState {
    std::string Name;
    int Rank = 0;
    int AvailabilityLevel = 0;
    std::string IconIndex; ///< Three digits.
    int Discount = 0;
    int Level = 0;
    std::int64_t ServiceTime = 0;
    std::int64_t ServiceMaxTime = 0;
    float ServiceTimeProgress = 0;
    std::int64_t NextLevelDeliveryTime = 0;
    std::int64_t NextLevelDeliveryMaxTime = 0;
    float NextLevelDeliveryProgress = 0;
    std::int64_t DiscountTime = 0;
    Price Price;
    ::Price DiscountPrice;
    ::Price NextLevelPrice;
    ::Price DeliveryNextLevelPrice;
};
