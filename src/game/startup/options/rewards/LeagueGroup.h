#pragma once

#include "engine/base/Enum.h"
#include "game/startup/options/SectionGroup.h"

#include <cstdint>
#include <optional>
#include <vector>

NAMED_ENUM(League, None, Bronze, Silver, Gold);

/// A league's band of experience, and its award.
struct LeagueModelCommon {
    /// Throws on an "award" that is no price.
    explicit LeagueModelCommon(const Value& dictionary);

    ::League League;
    std::uint64_t MinExperience;
    std::uint64_t MaxExperience;
    std::optional<Price> Award;
};

/// The leagues of players and of clans.
class LeagueGroup : public SectionGroupOf<LeagueGroup> {
public:
    LeagueGroup() : SectionGroupOf("Leagues", Need::Quiet) {}

    bool IsEnabled = false;
    std::vector<LeagueModelCommon> PlayerLeagues;
    std::vector<LeagueModelCommon> ClanLeagues;

private:
    void Read(const JsonPrefs& section) override;
};
