#pragma once

#include "game/startup/options/SectionGroup.h"

/// When the hangar shows the scores, and how fast fuel comes back.
class HangarControllerGroup : public SectionGroupOf<HangarControllerGroup> {
public:
    HangarControllerGroup() : SectionGroupOf("HangarController", Need::Optional) {}

    int HideScoresTillLevel = 0;
    int RefuellingTime = 0; ///< Seconds.

private:
    void Read(const JsonPrefs& section) override;
};
