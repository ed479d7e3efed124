/*
 * Holds two rates whose section must be there, or the load answers false.
 */
#pragma once

#include "game/startup/options/SectionGroup.h"

/// The rates at which a VIP earns.
class ProfileInfoSectionGroup : public SectionGroupOf<ProfileInfoSectionGroup> {
public:
    ProfileInfoSectionGroup() : SectionGroupOf("ProfileInfo", Need::Required) {}

    float VipExpRate = 0;
    float VipSilverRate = 0;

private:
    void Read(const JsonPrefs& section) override;
    // Called by Take just before it answers false.
    void ReportAbsence() const override { LogNoSection(true); }
};
