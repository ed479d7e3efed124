/*
 * Reads one bot kind's settings from its asset, takes a turret chance from the server's options,
 * and finds a carried consumable by its number. The chance from the asset and the one in force are
 * separate fields, so reading the asset alone does not change what TargetTurretChance gives.
 */
#include "game/bots/settings/BotSettings.h"

#include "engine/content/Fields.h"
#include "game/core/json/CollectionExtensions.h"

#include <algorithm>

REGISTER_ASSET(BotSettings);

void BotSettings::BotSettingsToEnumLink::Describe(Fields& field)
{
    field.Required("BotConsumableSettings", settings);
    field("ConsumableID", consumableID);
}

void BotSettings::Describe(Fields& field)
{
    field("_burstSize", burstSize);
    field("_burstSizeDeviation", burstSizeDeviation);
    field("_burstPauseSize", burstPauseSize);
    field("_burstPauseSizeDeviation", burstPauseSizeDeviation);
    field("_aimDispersionFromTargetMovement", aimDispersionFromTargetMovement);
    field("_aimDispersionFromSelfMovement", aimDispersionFromSelfMovement);
    field("_aimDispersionFromDistanceToTarget", aimDispersionFromDistanceToTarget);
    field("_aimingSpeed", aimingSpeed);
    field("_aimingDecisionInertia", aimingDecisionInertia);
    field("_shotsRemainForFastReload", shotsRemainForFastReload);
    field("_chanceOfFastReload", chanceOfFastReload);
    field("bonusSeekingRadius", bonusSeekingRadius);
    field("oneShotTargetCheckDistance", oneShotTargetCheckDistance);
    field("minAgrDistance", minAgrDistance);
    field("maxChaseDistance", maxChaseDistance);
    field("_botSettingsList", botSettingsList);
    field("targetTurretChance", targetTurretChance);
}

// Without the key the chance in force stays as it was, which is 0 until a call brings the key. The
// asset's own chance is handed to the extraction as the default.
void BotSettings::SetSettings(const Value& kind)
{
    constexpr const char* KEY = "maxTurretRotation";
    if (kind.Has(KEY))
        targetTurretChanceInForce = CollectionExtensions::ExtractOrDefault(kind, KEY, targetTurretChance);
}

std::shared_ptr<BaseBotConsumableSettings> BotSettings::GetSettingsByID(int consumableID) const
{
    // If two links have the same number, the first in the list wins.
    const auto link = std::ranges::find(botSettingsList, consumableID, &BotSettingsToEnumLink::consumableID);
    return link == botSettingsList.end() ? nullptr : link->settings;
}
