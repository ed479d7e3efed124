#pragma once

#include "game/startup/options/SectionGroup.h"

/// Whether the profile is redirected. The section is itself the value.
class RedirectProfileGroup : public SectionGroupOf<RedirectProfileGroup> {
public:
    RedirectProfileGroup() : SectionGroupOf("RedirectProfile", Need::Quiet) {}

    bool RedirectProfile = false;

private:
    void Read(const JsonPrefs& section) override;
};
