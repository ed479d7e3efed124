/*
 * Tests the video ads service from its token arithmetic and lookup tables up to a video shown in a
 * connected game. In the longer tests the service gets a bridge and a broker, a published licence
 * acceptance makes it fetch a token, and an injected refusal makes the next renewal fail. The
 * outcome is read from the service's flags, its callbacks and the log.
 */
#include "engine/content/Resources.h"
#include "engine/device/Config.h"
#include "engine/inject/Contexts.h"
#include "engine/render/VideoPlayer.h"
#include "engine/scene/SceneObject.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/services/ads/PlayerWonAdsService.h"
#include "game/services/ads/PlayerWonBridge.h"
#include "game/services/ads/PlayerWonConfigurator.h"
#include "support/ConnectedGame.h"

#include <gtest/gtest.h>

// The period is the token's remaining life less 3600 seconds, plus one, and at least 60. Half a
// day into a day's token that is 86400 - 43200 - 3600 + 1 = 39601. An hour's token would give 1
// and is raised to 60, as is the negative result of an expired one.
TEST(PlayerWon, ATokenIsRenewedAnHourBeforeItEndsButNeverSoonerThanAMinute)
{
    const struct {
        const char* why;
        int duration;
        double secondsSinceCreation;
        double period;
    } cases[] = {
        {"a day's token at once", 86400, 0, 82801},
        {"a day's token half a day later", 86400, 43200, 39601},
        {"an hour's token", 3600, 0, 60},
        {"an expired token", 86400, 90000, 60},
    };
    for (const auto& [why, duration, since, period] : cases) {
        const PlayerWonAuthorizationData token{.TokenDuration = duration, .TokenCreationDate = 1'700'000'000};
        EXPECT_EQ(PlayerWonAdsService::RenewalPeriod(token, 1'700'000'000 + since), period) << why;
    }
}

// The two lookups are independent: "se" falls under GDPR but has no country here, while "CH" has a
// country without GDPR. Codes match in either case and come back in capitals; "XX" only marks an
// unset result.
TEST(PlayerWon, CountriesAndLanguagesAreThoseTheServiceKnows)
{
    const struct {
        const char* code;
        int gdpr;
        const char* country;
    } countries[] = {{"de", 1, "DE"}, {"CH", 0, "CH"}, {"se", 1, "XX"}, {"zz", 0, "XX"}, {"", 0, "XX"}};
    for (const auto& [code, gdpr, country] : countries) {
        EXPECT_EQ(PlayerWonConfigurator::IsGdprUser(code), gdpr == 1) << code;
        EXPECT_EQ(PlayerWonConfigurator::Country(code).value_or("XX"), country) << code;
    }
    // A language without a code of its own falls back to "eng", as the next two do.
    EXPECT_EQ(PlayerWonConfigurator::LanguageCode("Russian"), "rus");
    EXPECT_EQ(PlayerWonConfigurator::LanguageCode("Chinese"), "eng");
    EXPECT_EQ(PlayerWonConfigurator::LanguageCode("Vietnamese"), "eng");
}

// The receipt is percent-encoded, so the slash in "../x" becomes %2F and the report still goes to
// the /start/ route.
TEST(PlayerWon, AReceiptStaysOneSegmentOfTheReportsPath)
{
    engine::Config::Set("ads.video_service", "http://127.0.0.1:1/video-ads");
    EXPECT_EQ(PlayerWonBridge::ReportAddress("/complete/", "abc123"), "http://127.0.0.1:1/video-ads/complete/abc123");
    EXPECT_EQ(PlayerWonBridge::ReportAddress("/start/", "../x?p=1&t=2#y"),
              "http://127.0.0.1:1/video-ads/start/..%2Fx%3Fp%3D1%26t%3D2%23y");
}

TEST(PlayerWon, AFailedRenewalForgetsTheTokenUntilTheNextLicenceAcceptance)
{
    ConnectedGame game;
    const Ref<IMessageBrokerGlobal> broker = Contexts::Project().Resolve<IMessageBrokerGlobal>();
    const Ref<PlayerWonBridge> bridge = SceneObject::Create("Bridge")->Add<PlayerWonBridge>();
    PlayerWonAdsService service;
    service.Construct(bridge, broker);

    broker->Publish(EULAAcceptedMessage{});
    ASSERT_TRUE(RunUntil([&] { return service.IsInitialized(); }));

    // The refusal applies to one request, so the later acceptance can succeed without anything
    // being reset.
    game.Inject("/ads/token/playerWon once refuse 1002");
    // Asks for the renewal directly, since the service's own timer would take at least a minute.
    bridge->AuthorizeClientAsync();
    ASSERT_TRUE(RunUntil([&] { return !service.IsInitialized(); }));
    EXPECT_FALSE(service.HasRewardedVideos());
    EXPECT_TRUE(game.log.Has("AuthorizationToken could not be received"));

    broker->Publish(EULAAcceptedMessage{});
    EXPECT_TRUE(RunUntil([&] { return service.IsInitialized(); }));
}

TEST(PlayerWon, AVideoOnScreenWhenARenewalFailsStillEndsAndPays)
{
    ConnectedGame game;
    const Ref<IMessageBrokerGlobal> broker = Contexts::Project().Resolve<IMessageBrokerGlobal>();
    // Spawned from the prefab, unlike the bare bridge above, because this test plays a video
    // through the bridge's player.
    const Ref<PlayerWonBridge> bridge = Resources::Spawn("Common/PlayerWonBridge")->Get<PlayerWonBridge>();
    PlayerWonAdsService service;
    service.Construct(bridge, broker);
    int rewards = 0;
    service.OnRewardedVideoFinished += {&service, [&rewards] { ++rewards; }};

    broker->Publish(EULAAcceptedMessage{});
    ASSERT_TRUE(RunUntil([&] { return service.IsInitialized(); }));
    std::optional<bool> shown;
    service.OnAdsShowCallback += {&service, [&shown](bool result) { shown = result; }};
    service.ShowAdForGamePlacementAsync(GamePlacementID::Any, AdsType::Rewarded);
    // The video must be running before the renewal fails, or the test would not cover a failure in
    // the middle of a show.
    ASSERT_TRUE(RunUntil([&] { return bridge->VideoPlayer()->IsPlaying(); }));

    game.Inject("/ads/token/playerWon once refuse 1002");
    bridge->AuthorizeClientAsync();
    ASSERT_TRUE(RunUntil([&] { return !service.IsInitialized(); }));

    ASSERT_TRUE(RunUntil([&] { return shown.has_value(); }));
    EXPECT_TRUE(*shown);
    EXPECT_EQ(rewards, 1);
    // Finishing the running video does not bring the token back, so no further video is on offer.
    EXPECT_FALSE(service.HasRewardedVideos());
}
