/*
 * Fills the player's labels and level bar from the profile and the current vehicle, and sizes the
 * level label to suit the language's font.
 */
#include "game/hangar/controller/PlayerStrip.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/Shop.h"
#include "game/shop/units/UserVehicle.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/startup/GameData.h"
#include "game/ui/indicators/ProgressBar.h"
#include "game/ui/localisation/Localizer.h"

#include <algorithm>

void PlayerStrip::Describe(Fields& field)
{
    field.Required("userLevelBar", userLevelBar);
    field.Required("lblUserLevel", lblUserLevel);
    field.Required("lblUserName", lblUserName);
    field.Required("lblVehicleName", lblVehicleName);
    field.Required("lblSilver", lblSilver);
    field.Required("lblGold", lblGold);
    field("experienceLabel", experienceLabel);
    field("lblUserLevelEuropianFontScale", lblUserLevelEuropianFontScale);
    field("lblUserLevelChineseFontScale", lblUserLevelChineseFontScale);
}

void PlayerStrip::Show(const ProfileInfo& profile) const
{
    // This is a copy, so replacing the underscores leaves the catalogue's own name untouched.
    // Without a current vehicle the label is emptied.
    std::string vehicleName = Shop::CurrentVehicle ? Shop::CurrentVehicle->Info()->vehicleName : "";
    std::ranges::replace(vehicleName, '_', ' ');

    lblUserLevel->SetText(std::to_string(profile.Level()));
    lblVehicleName->SetText(vehicleName);
    lblUserName->SetText(profile.PlayerName());

    const auto earned = static_cast<float>(profile.Experience() - profile.PrevExperience());
    const auto needed = static_cast<float>(profile.NextExperience() - profile.PrevExperience());
    // The bar shows progress within the level: with bounds of 1000 and 3000, 1500 experience gives
    // 500 / 2000 = 0.25. If the bounds leave no span, the bar is full and nothing is divided by 0.
    userLevelBar->SetPercentage(needed > 0 ? earned / needed : 1);
    if (experienceLabel)
        experienceLabel->SetText(Format(GameData::cultureInfo, "{0:N0}", profile.Experience()));
}

void PlayerStrip::ScaleLevelForLanguage() const
{
    const float scale =
        Localizer::IsAsianFont(Localizer::Language()) ? lblUserLevelChineseFontScale : lblUserLevelEuropianFontScale;
    lblUserLevel->Object().SetLocalScale({scale, scale, 1});
}
