#pragma once

#include "game/startup/options/SectionGroup.h"

#include <string>

/// The game's identity at the push service.
class PushwooshSettingsGroup : public SectionGroupOf<PushwooshSettingsGroup> {
public:
    PushwooshSettingsGroup() : SectionGroupOf("PushwooshSettings", Need::Unchecked) {}

    std::string PushwooshAppCode;
    std::string PushwooshFCMSenderId;
    std::string PushwooshApiToken; ///< A secret: never log or store it.

private:
    void Read(const JsonPrefs& section) override;
};
