#pragma once

#include "game/rewards/entities/EntityCommon.h"
#include "game/startup/options/SectionGroup.h"

#include <vector>

/// One sector of the wheel, with its prize.
struct RoulettItemInfoCommon {
    explicit RoulettItemInfoCommon(const Value& dictionary);

    int Sector = 0;
    int Chance = 0;
    EntityCommon Entity;
    ::BgColorType BgColorType = ::BgColorType::none;
};

/// The wheel of fortune.
class WheelOfFortuneGroup : public SectionGroupOf<WheelOfFortuneGroup> {
public:
    WheelOfFortuneGroup() : SectionGroupOf("WheelOfFortune", Need::Quiet) {}

    std::vector<RoulettItemInfoCommon> RoulettItems;
    int RoulettAttemptsCount = 0;

private:
    void Read(const JsonPrefs& section) override;
};
