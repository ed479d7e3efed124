/*
 * Declares the window that steps through won awards, keeping those still to be shown apart from
 * the one on screen. It is both a sharing window and a page that the pager can queue.
 */
#pragma once

#include "game/rewards/scores/AreaWindow.h"
#include "game/social/models/WeeklyAward.h"
#include "game/ui/pages/IQueueablePage.h"

#include <deque>
#include <optional>

class ProfileInfo;
class UniAlignerBase;

namespace engine {
class Label;
}

/// Tells the player, one award at a time, what the tournament that has ended paid him. The server has credited it.
class WeeklyAwards : public SharingWindow, public IQueueablePage {
public:
    static constexpr const char* PAGE_NAME = "WeeklyAwards";

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<CorvaneSplashScreen> splashScreen,
                   Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    static Ref<WeeklyAwards> Instance() { return instance; }

    // Takes the next award from the deque, so each call moves on by one; with none left it changes
    // nothing.
    void BeforeActivation() override;
    void Activated() override {}

    void TakeWeeklyAwardsBtn();
    void ShareWeeklyAwardsBtn();

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnAfterHangarInit();
    void OnWeeklyAwardsChanged();

    static inline Ref<WeeklyAwards> instance;

    Ref<LabelLocalizationAgent> awardLabel;
    Ref<Label> regionLabel;
    AreaWindowLayout frame;
    Tanks::Models::AwardForPlace awardForPlace;
    std::vector<Ref<UniAlignerBase>> aligners;
    WeeklyAwardsArea awardArea = WeeklyAwardsArea::World;
    // Awards not shown yet, first in, first out.
    std::deque<Tanks::Models::WeeklyAward> weeklyAwards;
    // Owns a copy of the award on screen, and is empty until the first one is shown.
    std::optional<Tanks::Models::WeeklyAward> currentWeeklyAwardShowed;
    Ref<ProfileInfo> profile;
};
