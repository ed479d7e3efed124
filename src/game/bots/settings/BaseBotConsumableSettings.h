#pragma once

#include "engine/content/Asset.h"
#include "game/Engine.h"

#include <string>

/// When and how often a kind of bot uses one consumable.
class BaseBotConsumableSettings : public Asset {
public:
    void Describe(Fields& field) override;

    int ConsumableID() const { return consumableID; }
    int MaxUsageCount() const { return maxUsageCount; }
    /// From 0 to 1.
    float ChanceOfActivation() const { return chanceOfActivation; }
    void SetChanceOfActivation(int percent) { chanceOfActivation = static_cast<float>(percent) / 100; }

private:
    float chanceOfActivation = 0;
    int maxUsageCount = 0;
    int consumableID = 0;
};

/// A grenade is thrown only at a target strictly between the two distances.
class BotGrenadeSettings : public BaseBotConsumableSettings {
public:
    void Describe(Fields& field) override;

    float MinDistanceToThrow() const { return minDistanceToThrow; }
    float MaxDistanceToThrow() const { return maxDistanceToThrow; }

private:
    float minDistanceToThrow = 0;
    float maxDistanceToThrow = 0;
};

class BotLandmineSettings : public BaseBotConsumableSettings {};

class BotMedkitSettings : public BaseBotConsumableSettings {
public:
    void Describe(Fields& field) override;

    /// The share of its armour below which a bot may heal itself.
    float PartOfHpRemainToActvite() const { return partOfHpRemainToActvite; }

private:
    float partOfHpRemainToActvite = 0;
};

/// What the three drones share.
class BaseBotDroneSettings : public BaseBotConsumableSettings {
public:
    void Describe(Fields& field) override;

    const std::string& NameOfDrone() const { return drone->Name(); }

private:
    Ref<SceneObject> drone; ///< A template.
};

class BotDroneSettings : public BaseBotDroneSettings {};
class BotTurretDroneSettings : public BaseBotDroneSettings {};
class BotExplosiveDroneSettings : public BaseBotDroneSettings {};
