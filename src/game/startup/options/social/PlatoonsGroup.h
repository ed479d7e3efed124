/*
 * Holds the squad rules that Read fills from the "Platoons" section, which is registered as quiet
 * and so, unlike its required neighbours, has no report for its absence.
 */
#pragma once

#include "game/startup/options/SectionGroup.h"

#include <cstdint>
#include <optional>
#include <string>

/// The rules of squads.
class PlatoonsGroup : public SectionGroupOf<PlatoonsGroup> {
public:
    PlatoonsGroup() : SectionGroupOf("Platoons", Need::Quiet) {}

    bool IsEnabled = false;
    std::int64_t Lifetime = 0;
    // Written with `::` because the member's own name hides the type inside the class.
    std::optional<::Price> Price;
    int RoomLevel = 0;
    std::int64_t WaitingTime = 0;
    int PlayerLevel = 0;
    int MaxPlayers = 0;
    std::string ComparePlayerLvl;
    bool IsOnlyFriends = false;

private:
    void Read(const JsonPrefs& section) override;
};
