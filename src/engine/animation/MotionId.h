#pragma once

#include "engine/base/Fnv.h"

#include <cstdint>
#include <string_view>

namespace engine {

/// Stands for the name of a parameter or a state: `constexpr MotionId IS_RUN("isRun");`.
class MotionId {
public:
    constexpr MotionId() = default;
    constexpr explicit MotionId(std::string_view name) : hash(Fnv64(name)) {}

    friend constexpr bool operator==(MotionId, MotionId) = default;

private:
    std::uint64_t hash = Fnv64({});
};

} // namespace engine
