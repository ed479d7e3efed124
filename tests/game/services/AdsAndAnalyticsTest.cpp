#include "engine/base/Files.h"
#include "engine/device/Config.h"
#include "engine/device/Folders.h"
#include "engine/inject/Contexts.h"
#include "engine/value/Json.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/services/ads/AdsServiceFactory.h"
#include "game/services/ads/AdsVideoLoadDelayManager.h"
#include "game/services/ads/ThirdPartyAdsManager.h"
#include "game/services/analytics/AnalyticsEventParameters.h"
#include "game/services/analytics/FirebaseAnalyticsWrapper.h"
#include "game/startup/options/GameDataContainer.h"
#include "game/startup/options/services/AdsVideoSettingsGroup.h"
#include "support/ConnectedGame.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

Ref<IMessageBrokerGlobal> Broker()
{
    return Contexts::Project().Resolve<IMessageBrokerGlobal>();
}

/// A network that has no ad, and says so twice.
struct EmptyNetwork : ThirdPartyAdsService {
    explicit EmptyNetwork(TypeAdsService type) : type(type) {}
    TypeAdsService AdsServiceType() const override { return type; }
    bool IsInitialized() const override { return true; }
    bool HasRewardedVideos() const override { return false; }
    bool Initialize(const std::string&, CancelToken, const Placements&) override { return true; }
    void Terminate() override {}

    void ShowInterstitial() override
    {
        Logger::Info("asked " + EnumName(type));
        ClosingCallback(false);
        ClosingCallback(false);
    }

    TypeAdsService type;
};

TEST(Ads, ShowFallsBackThroughTheServicesOfItsPlaceAndClosesOnce)
{
    const ConnectedGame game;
    ProfileInfo::Instance()->accomplishedTutorials[Tutorials::battleTutorial] = true;
    Container services(&Contexts::Project());
    services.Bind<GameDataContainer>();
    services.BindFactory<AdsServiceFactory>([](Container& container, TypeAdsService type) {
        return type == TypeAdsService::EngineAds ? CustomAdsServiceFactory::Create(container, type)
                                                 : std::make_shared<EmptyNetwork>(type);
    });
    services.Bind<ThirdPartyAdsManager>();
    services.Start();

    const auto ads = services.Resolve<ThirdPartyAdsManager>();
    for (const TypeAdsService type :
         {TypeAdsService::EngineAds, TypeAdsService::ApplovinMax, TypeAdsService::PlayerWon}) {
        services.Resolve<GameDataContainer>()->AdsVideoSettings->AdsVideoSettingInfos.emplace_back(
            Value(ValueDictionary{{"typeAdsService", EnumName(type)},
                                  {"wheelOfFortune", false},
                                  {"dailyBattleBonus", false},
                                  {"appIDs", ValueList()}}));
        ads->AddInterstitialAdsSetting(type, *Json::Parse(R"({"beforeBattle": true, "onQuit": 0, "freeAdsDays": 3})"));
    }
    Broker()->Publish(ApplyLoadedDataMessage{});
    RunSeconds(4);
    EXPECT_FALSE(ads->GetServiceByType(TypeAdsService::EngineAds));

    int closings = 0;
    ads->Show(AdsShowingMode::OnQuit, {ads, [&] { ++closings; }});
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(game.log.Has("asked "));
    ads->Show(AdsShowingMode::BeforeBattle, {ads, [&] { ++closings; }});
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(game.log.Count("asked "), 2);
    EXPECT_FALSE(ads->IsShowing());
}

TEST(Ads, OnlyFailuresInQuickSuccessionBlockLoading)
{
    AdsVideoLoadDelayManager delay(4, 3, 2);
    for (const float gap : {1.f, 1.f, 2.1f, 1.f, 1.f, 1.f}) {
        delay.RegisterLoadFailure();
        RunSeconds(gap);
        EXPECT_FALSE(delay.IsBlocked().Get());
    }
    delay.RegisterLoadFailure();
    RunSeconds(2.9f);
    EXPECT_TRUE(delay.IsBlocked().Get());
    RunSeconds(0.2f);
    EXPECT_FALSE(delay.IsBlocked().Get());
}

/// What the local service has recorded after one event before the hangar's start and one after it.
std::string JournalOfTwoEvents()
{
    const auto analytics = Contexts::Project().Create<FirebaseAnalyticsWrapper>();
    analytics->Initialize();
    RunFrames(2);
    FirebaseAnalyticsWrapper::LogTiming("TooEarly", 1);
    Broker()->Publish<AfterHangarInitMessage>();
    FirebaseAnalyticsWrapper::LogEvent(AnalyticsEventParameters()
                                           .SetCategory(AnalyticsEnums::Category::VehicleBuying)
                                           .SetLabel(AnalyticsEnums::Subject::VehicleID, "12"));
    return Files::TryRead(Folders::Data() / "vendors/analytics.jsonl").value_or("");
}

TEST(Analytics, RecordsOnlyFromTheHangarsStart)
{
    const ConnectedGame game;
    const std::string journal = JournalOfTwoEvents();
    for (const char* property : {"CPU", "GPU", "RAM", "screen", "level"})
        EXPECT_THAT(journal, HasSubstr(fmt::format(R"("userProperty":"{}")", property)));
    EXPECT_THAT(journal, HasSubstr(R"("eventLabel":"Vehicle ID 12")"));
    EXPECT_THAT(journal, Not(HasSubstr("TooEarly")));
}

TEST(Analytics, StaysOffWhenItsDependenciesAreMissing)
{
    const ConnectedGame game;
    Config::Set("analytics.start", "fail");
    EXPECT_EQ(JournalOfTwoEvents(), "");
    EXPECT_TRUE(game.log.Has("Could not resolve all Firebase dependencies: UnavailableOther"));
}

} // namespace
