#pragma once

#include "engine/realtime/WireValue.h"

#include <memory>

/// What a bonus is created with, on every client.
struct BonusInfo {
    static constexpr std::uint8_t TYPE_CODE = 'B';

    static engine::WireBytes Serialize(const BonusInfo& info);
    /// Throws `WireError` if the bytes are too few.
    static std::shared_ptr<BonusInfo> Deserialize(const engine::WireBytes& bytes);

    int amount = 0;
    double appearanceTime = 0; ///< Network time.
    int pointIndex = 0;        ///< The bonus point that it takes up; 0 for none.
    int ownerId = 0;           ///< The player or bot that dropped it; 0 for a map bonus.
};
