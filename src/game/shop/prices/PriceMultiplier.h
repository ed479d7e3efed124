#pragma once

namespace engine {
class Value;
}

/// What prices are multiplied by for players within a range of experience.
struct PriceMultiplier {
    /// Logs what is missing, and keeps its default.
    static PriceMultiplier FromDictionary(const engine::Value& dictionary);

    int multiplier = 0;
    int minExperience = 0;
    int maxExperience = 0;

    bool operator==(const PriceMultiplier&) const = default;
};
