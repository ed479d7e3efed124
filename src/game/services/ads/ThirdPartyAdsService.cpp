/*
 * Holds the common part of an ad service: the screen names for reports, the parsed settings and
 * the bookkeeping of a show. Its own loading and showing tasks answer false, meaning no ad. A show
 * first sets the flags for its kind, and ClosingCallback ends it by handing the result to the
 * waiting callback. Construct must come before a rewarded show, which publishes through the
 * broker.
 */
#include "game/services/ads/ThirdPartyAdsService.h"

#include "engine/web/wire/AdViews.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"

std::string ThirdPartyAdsService::ScreenOf(GamePlacementID placement)
{
    switch (placement) {
    case GamePlacementID::AfterBattle:
        return ads::screen::AFTER_BATTLE;
    case GamePlacementID::ModuleDelivery:
        return ads::screen::DELIVERY;
    case GamePlacementID::DailyBonusPage:
        return ads::screen::DAILY_BATTLE_BONUS;
    case GamePlacementID::WheelOfFortune:
        return ads::screen::WHEEL_OF_FORTUNE;
    default:
        return "";
    }
}

std::string ThirdPartyAdsService::ScreenOf(AdsRewardType reward)
{
    switch (reward) {
    case AdsRewardType::ModuleDeliver:
        // Goes through the placement's overload, so both give the same name for one screen.
        return ScreenOf(GamePlacementID::ModuleDelivery);
    case AdsRewardType::BattleX2:
        return ScreenOf(GamePlacementID::AfterBattle);
    case AdsRewardType::WheelOfFortune:
        return ScreenOf(GamePlacementID::WheelOfFortune);
    }
    return "";
}

ThirdPartyAdsService::AdsSettings ThirdPartyAdsService::AdsSettings::Parse(const Value& dictionary)
{
    static const OrderedMap<std::string, AdsShowingMode> PLACES = {
        {"beforeBattle", AdsShowingMode::BeforeBattle},
        {"afterBattle", AdsShowingMode::AfterBattle},
        {"onQuit", AdsShowingMode::OnQuit},
    };
    AdsSettings parsed;
    for (const auto& [key, value] : dictionary.Entries()) {
        // Accepts numbers and booleans as switches. From {"beforeBattle": 1, "onQuit": 0,
        // "freeAdsDays": 7} only BeforeBattle results: the 7 passes the test, but its key is no
        // place and adds just Nowhere.
        if (value.IsNumber() ? value.AsDouble() != 0 : value.AsBool())
            parsed.showingMode |= PLACES.GetOr(key, AdsShowingMode::Nowhere);
    }
    return parsed;
}

void ThirdPartyAdsService::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
}

void ThirdPartyAdsService::Setup(AdsSettings value)
{
    settings = value;
    // Setup drops a waiting callback, so the callback for a show has to be set after it.
    closingCallback = nullptr;
}

Task<bool> ThirdPartyAdsService::LoadAdsVideoAsync(std::string)
{
    co_return false;
}

Task<bool> ThirdPartyAdsService::WarmUpAdPlacementAsync(GamePlacementID, AdsType)
{
    co_return false;
}

void ThirdPartyAdsService::ShowInterstitial()
{
    isRewarded = false;
    isShowStarted = true;
}

void ThirdPartyAdsService::ShowRewardedVideo(AdsRewardType type)
{
    isRewarded = true;
    isShowStarted = true;
    // The reward is stored before the message goes out, so a handler that looks at the service
    // finds the new show's state.
    rewardType = type;
    broker->Publish(RewardedAdsStartedMessage{EnumNumber(type), EnumNumber(AdsStatus::Started)});
}

Task<bool> ThirdPartyAdsService::ShowAsync(std::string)
{
    co_return false;
}

Task<bool> ThirdPartyAdsService::ShowAdForGamePlacementAsync(GamePlacementID, AdsType)
{
    co_return false;
}

void ThirdPartyAdsService::ClosingCallback(bool shown)
{
    // The callback may start the next show, so this one is over first.
    const Delegate<bool> pending = MarkClosingCallbackUsing();
    // Sent before the callback runs, because a show started there would overwrite the flags and
    // the reward of this one.
    SendStatistics();
    pending(shown);
}
