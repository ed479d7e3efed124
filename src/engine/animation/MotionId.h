#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// Stands for the name of a parameter or a state: `constexpr MotionId IS_RUN("isRun");`.
class MotionId {
public:
    constexpr MotionId() = default;
    constexpr explicit MotionId(std::string_view name)
    {
        for (const char letter : name)
            hash = (hash ^ static_cast<std::uint8_t>(letter)) * 0x100000001b3;
    }

    friend constexpr bool operator==(MotionId, MotionId) = default;

private:
    std::uint64_t hash = 0xcbf29ce484222325;
};

} // namespace engine
