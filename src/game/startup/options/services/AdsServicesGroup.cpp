#include "game/startup/options/services/AdsServicesGroup.h"

namespace {

constexpr std::string_view PARSING_KEYS_FOR_ADS_SERVICES[] = {"EngineAds", "ChartBoost", "GoogleAdMob", "ApplovinMax"};

} // namespace

void AdsServicesGroup::Read(const JsonPrefs& section)
{
    if (section.Contains("TapJoy"))
        TapJoyPrefs = JsonPrefs(section.Value("TapJoy"));

    AdsServicesCommon.clear();
    for (const std::string_view key : PARSING_KEYS_FOR_ADS_SERVICES)
        if (section.Contains(key))
            AdsServicesCommon.Add(key, AdsServiceSettingsCommon(key, JsonPrefs(section.Value(key))));
}

AdsServiceSettingsCommon::AdsServiceSettingsCommon(std::string_view parsingKey, const JsonPrefs& network)
    : ParsingKey(parsingKey),
      AfterBattle(network.ValueBool("afterBattle")),
      BeforeBattle(network.ValueBool("beforeBattle")),
      OnQuit(network.ValueBool("onQuit")),
      FreeAdsDays(network.ValueInt("freeAdsDays")),
      Priority(network.ValueInt("priority"))
{
}
