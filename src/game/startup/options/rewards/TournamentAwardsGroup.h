#pragma once

#include "engine/base/OrderedMap.h"
#include "game/rewards/WeeklyAwardsArea.h"
#include "game/startup/options/SectionGroup.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// What one place of the weekly tournament wins.
struct WeeklyAwardCommon {
    WeeklyAwardCommon(WeeklyAwardsArea area, const JsonPrefs& award);

    WeeklyAwardsArea Area;
    int Place;
    std::string AreaName;
    std::optional<Price> Award;
};

/// The awards of the weekly tournament.
class TournamentAwardsGroup : public SectionGroupOf<TournamentAwardsGroup> {
public:
    TournamentAwardsGroup() : SectionGroupOf("TournamentAwards", Need::Required) {}

    /// An area without awards has no entry.
    using AwardsByArea = OrderedMap<WeeklyAwardsArea, std::vector<WeeklyAwardCommon>>;

    std::optional<JsonPrefs> TournamentAwardsJSONPrefs;
    std::int64_t WeeklyTournamentEndTime = 0; ///< Unix time.
    AwardsByArea WeeklyAwards;

private:
    void Read(const JsonPrefs& section) override;
};
