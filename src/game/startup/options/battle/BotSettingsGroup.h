#pragma once

#include "engine/base/OrderedMap.h"
#include "game/startup/options/SectionGroup.h"

#include <optional>
#include <string>
#include <vector>

/// What one kind of bot wears and uses. A list is read only if its flag is on.
struct BotTypeSettings {
    struct Chances {
        explicit Chances(const JsonPrefs& entry) : id(entry.ValueInt("id")), chance(entry.ValueInt("chance")) {}

        int id;
        int chance;
    };

    struct CrewChances : Chances {
        explicit CrewChances(const JsonPrefs& entry);

        int minLevel; ///< At least 1.
        int maxLevel;
    };

    struct Upgrades {
        int minPercent = 0;
        int maxPercent = 0;
    };

    explicit BotTypeSettings(const JsonPrefs& type);

    bool UseCamouflages;
    bool UseDecals;
    bool UseConsumables;
    bool UseCrews;
    bool UseDecorations;
    std::vector<Chances> Camouflages;
    std::vector<Chances> Decals;
    std::vector<Chances> Consumables;
    std::vector<CrewChances> Crews;
    std::vector<Chances> Decorations;
    int RespawnDelay;
    int MaxTurretRotation;
    int PeriodOfUse;
    Upgrades upgrades;
};

/// How many bots a room has, and what each kind of bot is like.
class BotSettingsGroup : public SectionGroupOf<BotSettingsGroup> {
public:
    BotSettingsGroup() : SectionGroupOf("BotSettings", Need::Required) {}

    static constexpr int DEFAULT_LIFETIME = 300;

    bool IsBotsEnabled = false;
    int MinBotCount = 0;
    int MaxBotCount = 0;
    int MinBotEngageDelay = 0;
    int MaxBotEngageDelay = 0;
    int TargetHumanChance = 0;
    float BotLifetime = DEFAULT_LIFETIME; ///< Whole seconds.
    OrderedMap<std::string, std::optional<BotTypeSettings>> BotBehaviourTypes{
        {"targetBot", std::nullopt}, {"fighterBot", std::nullopt}, {"agressorBot", std::nullopt}};

private:
    void Read(const JsonPrefs& section) override;
    void ReportAbsence() const override { LogNoSection(true); }
};
