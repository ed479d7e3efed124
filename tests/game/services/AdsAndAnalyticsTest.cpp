/*
 * Tests the ad manager, the analytics wrappers and the reports to the game services. Ad tests
 * build a container of their own, offer networks through its options, add their settings and
 * publish `ApplyLoadedDataMessage`, after which the networks need a few seconds to come up. The
 * analytics and game service tests send events and read back the journal files that the local
 * services write. Much of the state is static, such as the count of free days and the device
 * decision, so the order of the cases matters.
 */
#include "engine/base/Files.h"
#include "engine/content/Resources.h"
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
#include "game/services/analytics/AnalyticsItemParameters.h"
#include "game/services/analytics/FirebaseAnalyticsWrapper.h"
#include "game/services/analytics/GAEvent.h"
#include "game/services/analytics/GPGSWrapper.h"
#include "game/startup/GameData.h"
#include "game/startup/options/GameDataContainer.h"
#include "game/startup/options/services/AdsVideoSettingsGroup.h"
#include "support/ConnectedGame.h"

#include <gmock/gmock.h>
#include <limits>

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

    // The line "asked" lets a test count the networks tried. The doubled closing checks that the
    // manager takes one answer per showing: a second one must neither skip a network nor close
    // twice.
    void ShowInterstitial() override
    {
        Logger::Info("asked " + EnumName(type));
        ClosingCallback(false);
        ClosingCallback(false);
    }

    TypeAdsService type;
};

/// An ad manager whose factory makes the engine's own network as it is, and an `EmptyNetwork` for the others.
std::unique_ptr<Container> AdServices()
{
    // The container is a child of the project's, so what isn't bound here is resolved from there.
    // A new one per test case gives a new manager with no networks left over. The bindings come
    // before `Start`.
    auto services = std::make_unique<Container>(&Contexts::Project());
    services->Bind<GameDataContainer>();
    services->BindFactory<AdsServiceFactory>([](Container& container, TypeAdsService type) {
        return type == TypeAdsService::EngineAds ? CustomAdsServiceFactory::Create(container, type)
                                                 : std::make_shared<EmptyNetwork>(type);
    });
    services->Bind<ThirdPartyAdsManager>();
    services->Start();
    return services;
}

/// Names a network among those that the options' video settings start, in the order of the calls.
void OfferService(Container& services, TypeAdsService type)
{
    services.Resolve<GameDataContainer>()->AdsVideoSettings->AdsVideoSettingInfos.emplace_back(
        Value(ValueDictionary{{"typeAdsService", EnumName(type)},
                              {"wheelOfFortune", false},
                              {"dailyBattleBonus", false},
                              {"appIDs", ValueList()}}));
}

TEST(Ads, ShowFallsBackThroughTheServicesOfItsPlaceAndClosesOnce)
{
    const ConnectedGame game;
    ProfileInfo::Instance()->accomplishedTutorials[Tutorials::battleTutorial] = true;
    const std::unique_ptr<Container> services = AdServices();
    const auto ads = services->Resolve<ThirdPartyAdsManager>();
    for (const TypeAdsService type :
         {TypeAdsService::EngineAds, TypeAdsService::ApplovinMax, TypeAdsService::PlayerWon}) {
        OfferService(*services, type);
        ads->AddInterstitialAdsSetting(type, *Json::Parse(R"({"beforeBattle": true, "onQuit": 0, "freeAdsDays": 3})"));
    }
    Broker()->Publish(ApplyLoadedDataMessage{});
    RunSeconds(4);
    // The engine's own network has not come up, so the two empty ones remain to be asked.
    EXPECT_FALSE(ads->GetServiceByType(TypeAdsService::EngineAds));

    int closings = 0;
    // `onQuit` is 0 for all three, so this place has no network: the closing callback runs at once
    // and nobody is asked.
    ads->Show(AdsShowingMode::OnQuit, {ads, [&] { ++closings; }});
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(game.log.Has("asked "));
    // Both empty networks are asked in turn and report closing twice each. Those four reports must
    // raise `closings` by just one, from 1 to 2.
    ads->Show(AdsShowingMode::BeforeBattle, {ads, [&] { ++closings; }});
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(game.log.Count("asked "), 2);
    EXPECT_FALSE(ads->IsShowing());
}

TEST(Ads, FreeDaysBeyondAnIntAreTheMostItHoldsAndTheNextServiceIsStillSetUp)
{
    const ConnectedGame game;
    // Differs from each number expected in the table, so a kept count can't be taken for a newly
    // read one.
    constexpr int BEFORE = 4;
    // A value that is no number keeps the count, and then its showing flags end the run, as any such value does.
    const struct {
        const char* days;
        int quantity;
        bool goesOn;
    } cases[] = {
        {"7", 7, true},
        {"2.5", 2, true},
        {"3000000000", std::numeric_limits<int>::max(), true},
        {"-3000000000", std::numeric_limits<int>::min(), true},
        {"1e300", std::numeric_limits<int>::max(), true},
        {R"("a week")", BEFORE, false},
        {"[7]", BEFORE, false},
    };
    for (const auto& [days, quantity, goesOn] : cases) {
        // The count is static and would otherwise carry over from the previous row.
        GameData::adsFreeDaysQuantity = BEFORE;
        const std::unique_ptr<Container> services = AdServices();
        const auto ads = services->Resolve<ThirdPartyAdsManager>();
        OfferService(*services, TypeAdsService::ApplovinMax);
        OfferService(*services, TypeAdsService::PlayerWon);
        ads->AddInterstitialAdsSetting(TypeAdsService::ApplovinMax,
                                       *Json::Parse(fmt::format(R"({{"onQuit": true, "freeAdsDays": {}}})", days)));
        // These settings name no free days, so the count checked below is the work of the first
        // network alone.
        ads->AddInterstitialAdsSetting(TypeAdsService::PlayerWon, *Json::Parse(R"({"beforeBattle": true})"));
        Broker()->Publish(ApplyLoadedDataMessage{});
        RunSeconds(3);

        EXPECT_EQ(GameData::adsFreeDaysQuantity, quantity) << days;
        const auto next = ads->GetServiceByType(TypeAdsService::PlayerWon);
        // The second network is set up after the first, so its presence shows that the run went on
        // past the first one's settings. The null check comes first because a run that ended
        // leaves no such network.
        EXPECT_EQ(next && next->Settings().showingMode == AdsShowingMode::BeforeBattle, goesOn) << days;
    }
    // Two rows hold no number. The values that are too large or too small are cut to the range of
    // an int without this line.
    EXPECT_EQ(game.log.Count(R"("freeAdsDays" of ApplovinMax is not a number)"), 2);
}

TEST(Ads, OnlyADeviceWithEnoughMemoryAndARecentSystemMayRunTheMediationService)
{
    const ConnectedGame game;
    const std::unique_ptr<Container> services = AdServices();
    // Nothing takes the decision back during a run, so the weak devices come first.
    const struct {
        int memory;
        int apiLevel;
        bool strong;
    } devices[] = {
        {1536, 33, false},
        {4096, 23, false},
        {1537, 24, true},
    };
    for (const auto& [memory, apiLevel, strong] : devices) {
        Config::Set("device.memory", std::to_string(memory));
        Config::Set("device.api_level", std::to_string(apiLevel));
        Broker()->Publish(ApplyLoadedDataMessage{});
        RunSeconds(2.1f);
        EXPECT_EQ(ThirdPartyAdsManager::IsThisDeviceForAppLovin(), strong) << memory << " MB, API " << apiLevel;
    }
}

TEST(Ads, OnlyFailuresInQuickSuccessionBlockLoading)
{
    // Four failures block loading for 3 seconds, provided that no gap between them exceeds 2. The
    // loop's failures fall at 0, 1, 2, 4.1, 5.1 and 6.1 seconds. The gap of 2.1 starts the count
    // anew, so 4.1 is the first again and the sixth failure is just the third of its row.
    AdsVideoLoadDelayManager delay(4, 3, 2);
    for (const float gap : {1.f, 1.f, 2.1f, 1.f, 1.f, 1.f}) {
        delay.RegisterLoadFailure();
        RunSeconds(gap);
        EXPECT_FALSE(delay.IsBlocked().Get());
    }
    // At 7.1 seconds this is the fourth failure since the long gap, so the block begins. It still
    // holds after 2.9 seconds and is gone after 3.1.
    delay.RegisterLoadFailure();
    RunSeconds(2.9f);
    EXPECT_TRUE(delay.IsBlocked().Get());
    RunSeconds(0.2f);
    EXPECT_FALSE(delay.IsBlocked().Get());
}

/// What the local service has recorded after one event before the hangar's start and two after it.
std::string JournalOfThreeEvents()
{
    // The wrapper is held in a local for the whole function, although the events go through static
    // calls.
    const auto analytics = Contexts::Project().Create<FirebaseAnalyticsWrapper>();
    analytics->Initialize();
    RunFrames(2);
    // Sent after the initialisation but before the hangar's message, so it is dropped and not kept
    // for later.
    FirebaseAnalyticsWrapper::LogTiming("TooEarly", 1);
    Broker()->Publish<AfterHangarInitMessage>();
    FirebaseAnalyticsWrapper::LogEvent(AnalyticsEventParameters()
                                           .SetCategory(AnalyticsEnums::Category::VehicleBuying)
                                           .SetLabel(AnalyticsEnums::Subject::VehicleID, "12")
                                           .SetValue(4));
    FirebaseAnalyticsWrapper::LogEvent(AnalyticsEventParameters().SetAction(AnalyticsEnums::Action::Bought));
    // A journal that was not written reads as empty text, which the test of the missing
    // dependencies relies on.
    return Files::TryRead(Folders::Data() / "vendors/analytics.jsonl").value_or("");
}

TEST(Analytics, RecordsOnlyFromTheHangarsStart)
{
    const ConnectedGame game;
    const std::string journal = JournalOfThreeEvents();
    for (const char* property : {"CPU", "GPU", "RAM", "screen", "level"})
        EXPECT_THAT(journal, HasSubstr(fmt::format(R"("userProperty":"{}")", property)));
    EXPECT_THAT(journal, HasSubstr(R"("eventLabel":"Vehicle ID 12","eventValue":4)"));
    // An event carries just the parameters that were set. The action ends in a space because no
    // subject follows it, whereas a label joins subject and value, as in "Vehicle ID 12".
    EXPECT_THAT(journal, HasSubstr(R"({"event":"custom_event","parameters":{"eventAction":"Bought "}})"));
    EXPECT_THAT(journal, Not(HasSubstr("TooEarly")));
}

TEST(Analytics, StaysOffWhenItsDependenciesAreMissing)
{
    const ConnectedGame game;
    // Must be set before the wrapper initialises, which happens inside the next call.
    Config::Set("analytics.start", "fail");
    EXPECT_EQ(JournalOfThreeEvents(), "");
    EXPECT_TRUE(game.log.Has("Could not resolve all Firebase dependencies: UnavailableOther"));
}

TEST(Analytics, AmountsOfMoneyFallIntoBands)
{
    using enum GAEvent::Subject;
    // The upper end of a band belongs to it: 25 gold is still in the band up to 25 and 26 is past
    // it; 1000 silver is in the first band and 1001 in the second. The bands depend on the
    // currency, so a value with no bands of its own throws.
    const struct {
        int amount;
        PriceCurrency currency;
        GAEvent::Subject band;
    } cases[] = {
        {1, PriceCurrency::Gold, From0To1},
        {2, PriceCurrency::Gold, From2To5},
        {6, PriceCurrency::Gold, From6To10},
        {25, PriceCurrency::Gold, From11To25},
        {26, PriceCurrency::Gold, MoreThan25},
        {1000, PriceCurrency::Silver, From0To1000},
        {1001, PriceCurrency::Silver, From1001To2000},
        {3000, PriceCurrency::Silver, From2001To3000},
        {3001, PriceCurrency::Silver, From3001To4000},
        {4001, PriceCurrency::Silver, MoreThan4000},
    };
    for (const auto& [amount, currency, band] : cases)
        EXPECT_EQ(GAEvent::Converter::ToQuantitySubject(amount, currency), band) << amount << " " << EnumName(currency);
    EXPECT_THROW(GAEvent::Converter::ToQuantitySubject(1, PriceCurrency{2}), std::out_of_range);
}

TEST(Analytics, AnItemWithoutItsIdentityIsNotSent)
{
    const CapturedLog log;
    AnalyticsItemParameters item{.transactionID = "receipt", .name = "Gold chest"};
    // A missing SKU yields null. Once it is set, the result points at the item itself, so it is
    // valid no longer than `item`; a price or quantity of 0 is logged but doesn't hold the item
    // back.
    EXPECT_EQ(item.Validate(), nullptr);
    EXPECT_TRUE(log.Has("No SKU provided - Item hit cannot be sent."));

    item.sku = "gold.chest";
    EXPECT_EQ(item.Validate(), &item);
    EXPECT_TRUE(log.Has("Price in item hit is 0."));
    EXPECT_TRUE(log.Has("Quantity in item hit is 0."));
}

TEST(GameServices, BalanceChangesAreReportedFromTheSecondReportOn)
{
    const ConnectedGame game;
    Resources::Spawn("Common/ServiceSettings");
    Config::Set("game_services.user", "player-7");
    // The first report gives just the starting point, 1000 silver and 5 gold. The second is 600
    // silver lower, the third 3 gold higher. A currency that hasn't changed writes no line, so
    // three reports leave two lines.
    GPGSWrapper::LogBalanceChange(1000, 5);
    GPGSWrapper::LogBalanceChange(400, 5);
    GPGSWrapper::LogBalanceChange(400, 8);
    EXPECT_EQ(Files::TryRead(Folders::Data() / "vendors/game_services.jsonl"),
              "{\"event\":\"silver_spent\",\"amount\":600}\n{\"event\":\"gold_gained\",\"amount\":3}\n");
}

} // namespace
