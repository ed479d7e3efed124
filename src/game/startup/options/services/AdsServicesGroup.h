#pragma once

#include "engine/base/OrderedMap.h"
#include "game/startup/options/SectionGroup.h"

#include <optional>
#include <string>

/// The rules of one ad network.
struct AdsServiceSettingsCommon {
    AdsServiceSettingsCommon(std::string_view parsingKey, const JsonPrefs& network);

    std::string ParsingKey;
    bool AfterBattle;
    bool BeforeBattle;
    bool OnQuit;
    int FreeAdsDays;
    int Priority;
};

/// When each ad network shows its interstitials.
class AdsServicesGroup : public SectionGroupOf<AdsServicesGroup> {
public:
    AdsServicesGroup() : SectionGroupOf("AdsServices", Need::Quiet) {}

    std::optional<JsonPrefs> TapJoyPrefs;
    OrderedMap<std::string, AdsServiceSettingsCommon> AdsServicesCommon; ///< By the network's key.

private:
    void Read(const JsonPrefs& section) override;
};
