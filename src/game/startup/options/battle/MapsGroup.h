#pragma once

#include "game/startup/options/SectionGroup.h"

#include <vector>

/// A map, and what it takes to play on it.
struct MapsInfoCommon {
    explicit MapsInfoCommon(const JsonPrefs& map);

    bool IsEnabled;
    bool IsTutorialMap;
    int MapLevel;
    int MapId;
    int FuelRequired;
};

/// The maps on offer. The section is itself the list.
class MapsGroup : public SectionGroupOf<MapsGroup> {
public:
    MapsGroup() : SectionGroupOf("Maps", Need::Required) {}

    std::vector<MapsInfoCommon> MapsList;

private:
    void Read(const JsonPrefs& section) override;
    void ReportAbsence() const override { LogNoSection(true); }
};
