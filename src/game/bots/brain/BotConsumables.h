#pragma once

#include "game/bots/brain/IBotConsumable.h"
#include "game/bots/settings/BaseBotConsumableSettings.h"

#include <memory>

class BotAI;

namespace Bots {

/// One thing that a bot carries. Each use is a draw against the kind's chance; a kind that has no settings for it, or a
/// consumable that the catalogue hides or lacks, is never used.
class BotConsumable : public IBotConsumable {
public:
    BotAI& GetBotAI() const { return botAI; }
    int Usage() const { return usage; }

protected:
    explicit BotConsumable(BotAI& brain) : botAI(brain) {}

    /// True on a draw within the chance, both ends of [0, 1] included.
    static bool Draw(const BaseBotConsumableSettings& settings);
    /// Hidden, or absent from the catalogue.
    static bool IsHiddenInCatalogue(const BaseBotConsumableSettings& settings);
    bool HasUsesLeft(const BaseBotConsumableSettings& settings) const { return usage < settings.MaxUsageCount(); }

    BotAI& botAI;
    int usage = 0;
};

/// Thrown at a target within its distances, once after every completed reload.
class BotGrenade final : public BotConsumable {
public:
    explicit BotGrenade(BotAI& brain);
    bool CanUse() override;
    bool TryUse() override;

private:
    bool AdditionalCondition() const;
    void OnReloadComplete() { permissionToThrow = true; }

    std::shared_ptr<BotGrenadeSettings> settings;
    bool isHidden = true;
    bool permissionToThrow = true;
};

/// Planted where the bot stands, once a life, just after it has picked up a bonus.
class BotLandmine final : public BotConsumable {
public:
    static constexpr int CODE = 1;
    static constexpr const char* MINE_NAME_MASK = "{0}/{1}";

    explicit BotLandmine(BotAI& brain);
    bool CanUse() override;
    bool TryUse() override;

private:
    void OnRespawn();
    void OnBoosterPickUp();

    std::shared_ptr<BotLandmineSettings> settings;
    bool isHidden = true;
    bool deathClearance = true;
    bool readyToPlant = false;
};

/// Heals once a life, when the armour falls below the kind's share of the maximum.
class BotFirstAidBig final : public BotConsumable {
public:
    static constexpr int CODE = 3;

    explicit BotFirstAidBig(BotAI& brain);
    bool CanUse() override;
    bool TryUse() override;

private:
    void OnRespawn() { deathClearance = true; }

    std::shared_ptr<BotMedkitSettings> settings;
    bool isHidden = true;
    bool deathClearance = true;
};

/// The small kit, which needs no settings from the server: up to ten heals, one a life, below half the armour.
class BotFirstAid final : public BotConsumable {
public:
    static constexpr int CODE = 2;
    static constexpr int MAX_USAGE_COUNT = 10;
    static constexpr float REMAINING_HEALTH_PART_FOR_ACTIVATION = 0.5f;

    explicit BotFirstAid(BotAI& brain);
    bool CanUse() override;
    bool TryUse() override;

private:
    void OnRespawn() { deathClearance = true; }

    bool deathClearance = true;
};

/// What the three drones share: one launch a life, armed by the respawn after it.
template <class Settings>
class BotDroneBase : public BotConsumable {
public:
    bool CanUse() override { return !isHidden && HasUsesLeft(*settings) && readyToPlant; }
    bool TryUse() override;

protected:
    explicit BotDroneBase(BotAI& brain);
    /// The id that the device is created with.
    virtual int ItemId() const { return settings->ConsumableID(); }
    void Arm() { readyToPlant = true; }

    std::shared_ptr<Settings> settings;
    bool isHidden = true;
    bool readyToPlant = false;
};

class BotDrone final : public BotDroneBase<BotDroneSettings> {
public:
    explicit BotDrone(BotAI& brain);
};

class BotTurretDrone final : public BotDroneBase<BotTurretDroneSettings> {
public:
    explicit BotTurretDrone(BotAI& brain);

private:
    /// It flies as the turret, whatever id its settings give.
    int ItemId() const override;
};

/// Armed again by each completed reload too.
class BotExplosiveDrone final : public BotDroneBase<BotExplosiveDroneSettings> {
public:
    explicit BotExplosiveDrone(BotAI& brain);
};

} // namespace Bots
