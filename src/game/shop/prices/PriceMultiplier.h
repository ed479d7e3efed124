#pragma once

/// What prices are multiplied by for players within a range of experience.
struct PriceMultiplier {
    int multiplier = 0;
    int minExperience = 0;
    int maxExperience = 0;

    bool operator==(const PriceMultiplier&) const = default;
};
