/*
 * Reads the bot counts, delays and chances of a room, then the settings of each kind of bot. Each
 * kind is built from its own nested object, and its lists become records through SectionLists.
 */
#include "game/startup/options/battle/BotSettingsGroup.h"

#include "game/startup/options/SectionLists.h"

using SectionLists::Entries;

void BotSettingsGroup::Read(const JsonPrefs& section)
{
    IsBotsEnabled = section.ValueBool("isBotsEnabled");
    MinBotCount = section.ValueInt("minBotCount");
    MaxBotCount = section.ValueInt("maxBotCount");
    MinBotEngageDelay = section.ValueInt("minBotEngageDelay");
    MaxBotEngageDelay = section.ValueInt("maxBotEngageDelay");
    TargetHumanChance = section.ValueInt("targetHumanChance");
    BotLifetime = static_cast<float>(section.ValueInt("botLifetime", DEFAULT_LIFETIME));

    // The keys already in the map decide which kinds are read, so a kind it does not name is
    // ignored. One that the section lacks keeps its earlier settings, or nullopt if it never had
    // any.
    for (auto& [name, settings] : BotBehaviourTypes)
        if (section.Contains(name))
            settings = BotTypeSettings(JsonPrefs(section.Value(name)));
}

// Lifts the lower level to 1 at least: 0 gives 1, and 5 stays 5. The upper level is taken as it
// is.
BotTypeSettings::CrewChances::CrewChances(const JsonPrefs& entry)
    : Chances(entry), minLevel(std::max(entry.ValueInt("minLevel"), 1)), maxLevel(entry.ValueInt("maxLevel"))
{
}

BotTypeSettings::BotTypeSettings(const JsonPrefs& type)
    : UseCamouflages(type.ValueBool("useCamouflages")),
      UseDecals(type.ValueBool("useDecals")),
      UseConsumables(type.ValueBool("useConsumables")),
      UseCrews(type.ValueBool("useCrews")),
      UseDecorations(type.ValueBool("useDecorations")),
      RespawnDelay(type.ValueInt("respawnDelay")),
      MaxTurretRotation(type.ValueInt("maxTurretRotation")),
      PeriodOfUse(type.ValueInt("periodOfUse")),
      upgrades{type.ValueInt("upgrades/minPercent"), type.ValueInt("upgrades/maxPercent")}
{
    // The flags are set in the initializer list, so they can be tested here. With a flag off its
    // list stays empty, even if the document has entries for it.
    if (UseCamouflages)
        Camouflages = SectionLists::Records<Chances>(type.Value("camouflages"), Entries::Any);
    if (UseDecals)
        Decals = SectionLists::Records<Chances>(type.Value("decals"), Entries::Any);
    if (UseConsumables)
        Consumables = SectionLists::Records<Chances>(type.Value("consumables"), Entries::Any);
    if (UseCrews)
        Crews = SectionLists::Records<CrewChances>(type.Value("crews"), Entries::Any);
    if (UseDecorations)
        Decorations = SectionLists::Records<Chances>(type.Value("decorations"), Entries::Any);
}
