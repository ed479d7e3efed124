/*
 * Gives the hangar, battle and common debug configurations their default layouts and lists their
 * fields. Each constructor hands its layout to DebugConfig, and each Describe starts with
 * DescribeLayout before adding its own entries.
 */
#include "game/devtools/kit/DebugConfigs.h"

#include "engine/content/Fields.h"

REGISTER_ASSET(HangarDebugConfig);
REGISTER_ASSET(CommonDebugConfig);
REGISTER_ASSET(BattleDebugConfig);

namespace {

// The layouts for a screen of 1920 x 1080.
const DebugLayout HANGAR_LAYOUT(Rect{20, 20, 260, 40}, {50, 120, 300, 500}, {260, 40}, {20, 20}, 20);
// Shares the hangar's first five values and adds a last rectangle with the same corner and width
// as the second, but 200 high instead of 500.
const DebugLayout BATTLE_LAYOUT(Rect{20, 20, 260, 40}, {50, 120, 300, 500}, {260, 40}, {20, 20}, 20,
                                Rect{50, 120, 300, 200});
// Has no first rectangle. The other one is centred across the screen: (1920 - 500) / 2 = 710.
const DebugLayout COMMON_LAYOUT(std::nullopt, {710, 120, 500, 220}, {460, 80}, {20, 20}, 25);

} // namespace

// Calls the base's Describe by name, because the configurations override it and its fields would
// otherwise be left out. A new configuration has to call this as well.
void DebugConfig::DescribeLayout(Fields& field)
{
    SettingsInstaller::Describe(field);
    field("_gui", _gui);
}

HangarDebugConfig::HangarDebugConfig() : DebugConfig(HANGAR_LAYOUT) {}

void HangarDebugConfig::Describe(Fields& field)
{
    DescribeLayout(field);
    field("ChangeLanguage", ChangeLanguage);
    field("OneMatchmakingGroup", OneMatchmakingGroup);
}

CommonDebugConfig::CommonDebugConfig() : DebugConfig(COMMON_LAYOUT) {}

void CommonDebugConfig::Describe(Fields& field)
{
    DescribeLayout(field);
    field("On", On);
    field("Origin", Origin);
    field("Templates", Templates);
    field("IsSaveTemplateWithRemote", IsSaveTemplateWithRemote);
    field("DelayForSelectTemlplate", DelayForSelectTemlplate);
}

BattleDebugConfig::BattleDebugConfig() : DebugConfig(BATTLE_LAYOUT) {}

void BattleDebugConfig::Describe(Fields& field)
{
    DescribeLayout(field);
    field("SelfKill", SelfKill);
    field("SelfDamage", SelfDamage);
    field("Respawn", Respawn);
    field("GodMode", GodMode);
    field("NextCamouflage", NextCamouflage);
    field("PreviousCamouflage", PreviousCamouflage);
    field("NextWeapon", NextWeapon);
    field("PreviousWeapon", PreviousWeapon);
    field("SelfSlowpoke", SelfSlowpoke);
    field("PhotonInfo", PhotonInfo);
    field("SwitchMaster", SwitchMaster);
    field("BattleEnd", BattleEnd);
    field("FreezeBots", FreezeBots);
    field("ExplodeBots", ExplodeBots);
    field("BotsTryUseConsumable", BotsTryUseConsumable);
    field("RemoveBot", RemoveBot);
    field("CreateSimpleBot", CreateSimpleBot);
    field("CreateAgressorBot", CreateAgressorBot);
    field("PlusTime", PlusTime);
    field("MinusTime", MinusTime);
}
