#pragma once

#include <cstddef>
#include <functional>
#include <string>

/// Names one of the player's crew records: the unit that it serves, and the crew.
struct CrewKey {
    static constexpr int EMPTY_ID = -1; ///< The unit of a crew that serves all units.

    static constexpr CrewKey Empty() { return {EMPTY_ID, EMPTY_ID}; }

    std::string ToString() const;
    bool operator==(const CrewKey&) const = default;

    int UnitId = EMPTY_ID;
    int CrewId = EMPTY_ID;
};

template <>
struct std::hash<CrewKey> {
    std::size_t operator()(const CrewKey& key) const noexcept
    {
        return std::hash<long long>()((static_cast<long long>(key.UnitId) << 32) ^ static_cast<unsigned>(key.CrewId));
    }
};
