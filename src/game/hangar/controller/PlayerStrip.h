#pragma once

#include "game/Engine.h"

class ProfileInfo;
class ProgressBar;

namespace engine {
class Label;
}

/// The labels that say who the player is. Both controllers of the hangar point at the same ones.
struct PlayerStrip {
    void Describe(Fields& field);

    /// All but the money, which `HangarController` counts up.
    void Show(const ProfileInfo& profile) const;
    void ScaleLevelForLanguage() const;

    Ref<ProgressBar> userLevelBar;
    Ref<Label> lblUserLevel;
    Ref<Label> lblUserName;
    Ref<Label> lblVehicleName;
    Ref<Label> lblSilver;
    Ref<Label> lblGold;
    Ref<Label> experienceLabel;
    float lblUserLevelEuropianFontScale = 1;
    float lblUserLevelChineseFontScale = 1;
};
