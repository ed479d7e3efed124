#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"

#include <vector>

class AfterBattleIncomeFrame;
class AfterBattleStatisticFrame;
class IMessageBrokerGlobal;
class IMessageBrokerHangar;
class ProfileInfo;
class ThirdPartyAdsManager;
class UniAlignerBase;

namespace Http {
struct BattleResult;
} // namespace Http

namespace engine {
class Label;
class Sprite;
} // namespace engine

class SocialButton;

/// The page that follows a battle. It only shows what the server's answer says; it credits nothing.
class AfterBattleStatistic : public Component {
public:
    static Ref<AfterBattleStatistic> Instance() { return instance; }

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<IMessageBrokerHangar> sceneBroker,
                   Ref<ProfileInfo> profileInfo, Ref<ThirdPartyAdsManager> adsManager);
    void Describe(Fields& field) override;

    /// Once in each hangar.
    void Show();
    /// The video doubles the battle's award, silver and experience, so it is only offered for a battle that earned
    /// some.
    void ShowHideRewardButton(bool show) const;
    /// What the video would double: the award, silver and experience of the last battle, as the player earned them.
    static bool HasRewardToDouble(const Http::BattleResult& result);

private:
    using Objects = std::vector<Ref<SceneObject>>;

    void OnWake() override;
    void ShowOutcome();
    void ShowReward();
    bool IsRewardedAdReady() const;
    void OnBtnOkMainClick();
    void OnBtnBuyVipClick();
    void OnBtnGetDoubleReward();
    void OnShareButtonPress();
    Routine Share();
    void OnShared(bool succeeded);

    static inline Ref<AfterBattleStatistic> instance;

    Ref<AfterBattleStatisticFrame> battleStatisticFrame;
    Ref<AfterBattleIncomeFrame> commonIncomeFrame;
    Ref<AfterBattleIncomeFrame> vipIncomeFrame;
    Ref<Label> lblBattleResult;
    Ref<SceneObject> winnerReward;
    Ref<Label> lblWinnerReward;
    Ref<Sprite> lblWinnerRewardCurrency;
    Ref<SceneObject> btnGetDoubleReward;
    Ref<SocialButton> btnShare;
    bool postingInProgress = false;
    Objects objectsActivatedIfVip;
    Objects objectsDisactivatedIfVip;
    Objects winObjects;
    Objects defeatObjects;
    std::vector<Ref<UniAlignerBase>> aligners;
    Color deathmatchColor = Color::WHITE;
    Color winColor = Color::WHITE;
    Color defeatColor = Color::WHITE;

    Ref<IMessageBrokerGlobal> broker;
    Ref<IMessageBrokerHangar> hangarBroker;
    Ref<ProfileInfo> profile;
    Ref<ThirdPartyAdsManager> ads;
    bool playMoneySound = false;
};
