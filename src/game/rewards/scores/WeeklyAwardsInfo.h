#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/value/Value.h"
#include "game/rewards/WeeklyAwardsArea.h"
#include "game/rewards/scores/AreaWindow.h"
#include "game/social/models/WeeklyAward.h"

#include <optional>
#include <string>
#include <vector>

class JsonPrefs;
class LabelLocalizationAgent;
class UniAlignerBase;

namespace engine {
class Label;
}

/// The page that lists what the places of the weekly tournament win in the area on show in the leaderboard box, with
/// the player's place and the time left.
class WeeklyAwardsInfo : public SharingWindow {
public:
    static constexpr const char* PAGE_NAME = "WeeklyAwardsInfo";
    using AwardsTable = engine::OrderedMap<WeeklyAwardsArea, std::vector<Tanks::Models::WeeklyAward>>;

    void Describe(Fields& field) override;

    static Ref<WeeklyAwardsInfo> Instance() { return instance; }

    /// The awards of the options, read on first use and kept for the run.
    static const AwardsTable& WeeklyAwards();
    static std::optional<WeeklyAwardsArea> WeeklyAwardAreaFromKey(std::string_view key);
    /// An area without awards has no entry; an award that is no award is left out.
    static AwardsTable AwardsFromJSONPrefs(const JsonPrefs& prefs);

    void ShowWeeklyAwardsInfoPage(std::optional<int> place, const std::string& areaKey, const std::string& areaName);
    /// The countdown, while the page is open.
    void ShowTimer(const std::string& text);

    void OnShareButtonPress();
    void OnOKButtonPress();

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    static inline Ref<WeeklyAwardsInfo> instance;

    Ref<Label> lblTimer;
    Ref<LabelLocalizationAgent> selectedArea;
    Ref<Label> regionLabel;
    Ref<LabelLocalizationAgent> playerPlace;
    AreaWindowLayout frame;
    std::vector<Ref<UniAlignerBase>> aligners;
    std::vector<Tanks::Models::AwardForPlace> awardsForPlaces;
    std::optional<WeeklyAwardsArea> weeklyAwardsAreaKey;
};
