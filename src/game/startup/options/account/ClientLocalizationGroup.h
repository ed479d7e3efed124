/*
 * Keeps one text stamp that survives a load without its section.
 */
#pragma once

#include "game/startup/options/SectionGroup.h"

#include <string>

/// The stamp of the server's current texts.
class ClientLocalizationGroup : public SectionGroupOf<ClientLocalizationGroup> {
public:
    // A missing section is no failure here.
    ClientLocalizationGroup() : SectionGroupOf("ClientLocalization", Need::Quiet) {}

    std::string LocalizationStamp;

private:
    void Read(const JsonPrefs& section) override;
};
