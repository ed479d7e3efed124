#pragma once

#include "game/startup/options/SectionGroup.h"

/// The size of a clan, and the levels for founding and joining one.
class ClanSettingsGroup : public SectionGroupOf<ClanSettingsGroup> {
public:
    ClanSettingsGroup() : SectionGroupOf("ClanSettings", Need::Required) {}

    int MaxClanMembers = 10;
    int MinLevelCreator = 1;
    int MinLevelRequest = 1;

private:
    void Read(const JsonPrefs& section) override;
    void ReportAbsence() const override { LogNoSection(false); }
};
