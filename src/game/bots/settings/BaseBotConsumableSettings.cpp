/*
 * Registers the settings of bots' consumables as assets and binds their fields to the names used
 * in content data. Each derived `Describe` here calls the base one first, so the shared fields are
 * read for every such kind; dropping that call would leave them at their defaults.
 */
#include "game/bots/settings/BaseBotConsumableSettings.h"

#include "engine/content/Fields.h"

REGISTER_ASSET(BotGrenadeSettings);
REGISTER_ASSET(BotLandmineSettings);
REGISTER_ASSET(BotMedkitSettings);
REGISTER_ASSET(BotDroneSettings);
REGISTER_ASSET(BotTurretDroneSettings);
REGISTER_ASSET(BotExplosiveDroneSettings);

void BaseBotConsumableSettings::Describe(Fields& field)
{
    field("_chanceOfActivation", chanceOfActivation);
    field("_maxUsageCount", maxUsageCount);
    field("_consumableID", consumableID);
}

void BotGrenadeSettings::Describe(Fields& field)
{
    BaseBotConsumableSettings::Describe(field);
    field("_minDistanceToThrow", minDistanceToThrow);
    field("_maxDistanceToThrow", maxDistanceToThrow);
}

void BotMedkitSettings::Describe(Fields& field)
{
    BaseBotConsumableSettings::Describe(field);
    field("_partOfHpRemainToActvite", partOfHpRemainToActvite);
}

void BaseBotDroneSettings::Describe(Fields& field)
{
    BaseBotConsumableSettings::Describe(field);
    // Bound as required, unlike the other fields here.
    field.Required("_nameOfDrone", drone);
}
