/*
 * Tests the results page shown after a battle: its headline and award, the rows of figures and
 * earnings, the frame heights, the number format and the button that doubles the reward. A test
 * writes the battle's outcome into the result held by the battle server object, and Show then
 * spawns a fresh page that reads it. What the page says is taken back from its labels, from which
 * objects are active, and from the message it publishes when OK is pressed.
 */
#include "engine/content/Resources.h"
#include "engine/inject/Contexts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sizable.h"
#include "engine/widgets/Stack.h"
#include "engine/widgets/Touchable.h"
#include "game/core/messages/HangarMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/UseCasesConductorHangar.h"
#include "game/rewards/results/AfterBattleStatistic.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/reports/BattleServer.h"
#include "game/services/ads/AdsServiceFactory.h"
#include "game/services/ads/ThirdPartyAdsManager.h"
#include "game/startup/GameData.h"
#include "game/startup/options/GameDataContainer.h"
#include "game/startup/options/services/AdsVideoSettingsGroup.h"
#include "game/ui/localisation/Localizer.h"
#include "support/ConnectedGame.h"

#include <gtest/gtest.h>

namespace {

/// A network that always has a rewarded video for the results page.
struct NetworkWithRewards : ThirdPartyAdsService {
    TypeAdsService AdsServiceType() const override { return TypeAdsService::EngineAds; }
    bool IsInitialized() const override { return true; }
    bool HasRewardedVideos() const override { return true; }
    bool Initialize(const std::string&, CancelToken, const Placements&) override { return true; }
    void Terminate() override {}
    // Has content for one placement and one kind only, so asking about any other placement or an
    // ad of another kind gets false.
    bool HasAdContentForGamePlacement(GamePlacementID placement, AdsType kind) const override
    {
        return placement == GamePlacementID::AfterBattle && kind == AdsType::Rewarded;
    }
};

/// The results page as the hangar holds it, shown for a result that the test writes.
class AfterBattleScreen : public testing::Test {
protected:
    // Sets up a battle that counted, with second place and 150 silver. Tests change just the
    // fields they are about, and do so before Show unless they publish a report afterwards to
    // refresh the page.
    AfterBattleScreen()
    {
        result.isProperBattleEnd = true;
        result.isEnoughPlayers = true;
        result.place = 2;
        result.award = Price(150, PriceCurrency::Silver);
    }

    // Without an ads manager the page gets null, which is enough for the tests that leave the
    // reward button alone.
    void Show(Ref<ThirdPartyAdsManager> ads = nullptr)
    {
        // A second call replaces the reference but does not destroy the earlier page, so a test
        // that shows several must destroy each one itself.
        page = Resources::Spawn("Hangar/Results/AfterBattle");
        const Ref<AfterBattleStatistic> screen = page->Get<AfterBattleStatistic>();
        // Dependencies are handed over before Show, which fills the page from them and from the
        // result.
        screen->Construct(Contexts::Project().Resolve<IMessageBrokerGlobal>(), Ref(&hangarBroker),
                          ProfileInfo::Instance(), ads);
        screen->Show();
        page->Find("Wrapper")->SetActive(true); // The pager's part, which this test has not got.
    }

    /// Presses OK, and gives whether the hangar was asked for the buying sound (none when OK said nothing).
    std::optional<bool> MoneySoundOnOk()
    {
        // Clears the answer of an earlier press, so an empty value really means that this press
        // published nothing.
        moneySound.reset();
        // Filters on the OK button, since the same message type also carries presses of others.
        // The answer is returned right after the click, so it relies on the message being
        // delivered during the click.
        hangarBroker.Receive<AfterBattleStatisticPageMessage>().Subscribe(
            {page.Get(), [this](const AfterBattleStatisticPageMessage& message) {
                 if (message.button == AfterBattleStatisticPageMessage::ButtonType::btnOkMain)
                     moneySound = message.playMoneySound;
             }});
        page->Find("Wrapper/Buttons/btnOkMain")->Get<Touchable>()->Click();
        return moneySound;
    }

    // Expects the path to exist, as the found object is used unchecked. Shows, by contrast, takes
    // a missing object as not shown.
    std::string Text(std::string_view path) const { return page->Find(path)->Get<Label>()->Text(); }
    bool Shows(std::string_view path) const { return page->Find(path) && page->Find(path)->IsActiveInScene(); }

    /// The texts of a frame's rows from top to bottom.
    std::vector<std::string> Rows(std::string_view frame) const
    {
        std::vector<std::pair<float, std::string>> rows;
        for (const Ref<Label>& label : page->Find(frame)->GetAllInChildren<Label>()) {
            // Height is negated so that an ascending sort puts the top row first: rows at 40 and
            // -6 become -40 and 6. Labels with other names, such as captions, are left out.
            if (label->Object().Name() == "Value" || label->Object().Name() == "Amount")
                rows.emplace_back(-label->Object().Position().y, label->Text());
        }
        // Rows at equal height fall back to the order of their texts, since pairs compare their
        // second member next.
        std::ranges::sort(rows);
        std::vector<std::string> texts;
        texts.reserve(rows.size());
        for (const auto& [height, text] : rows)
            texts.push_back(text);
        return texts;
    }

    ConnectedGame game;
    MessageBrokerHangar hangarBroker;
    // A reference into the server object, not a copy, so what a test writes here is what the page
    // reads. It stands after the game because the game has to be up first.
    Http::BattleResult& result = Http::Manager::BattleServer()->result;
    Ref<SceneObject> page;
    std::optional<bool> moneySound;
};

TEST_F(AfterBattleScreen, AFinishedDeathmatchShowsThePlaceAndItsAward)
{
    Show();
    EXPECT_EQ(Text("Wrapper/Outcome/Headline"), Localizer::GetText("lblAwardAfterBattle", 2));
    EXPECT_TRUE(Shows("Wrapper/Outcome/Award"));
    EXPECT_EQ(Text("Wrapper/Outcome/Award/Amount"), "150");
    // Compared with an optional: true requires both that OK published its message and that it
    // asked for the sound.
    EXPECT_EQ(MoneySoundOnOk(), true);
}

TEST_F(AfterBattleScreen, ABattleThatDidNotCountShowsWhyAndNoAward)
{
    const struct {
        const char* why;
        bool properEnd, enoughPlayers;
        const char* headline;
    } cases[] = {
        {"left early", false, true, "lblNotEndBattle"},
        {"too few players", true, false, "lblNotEnoughPlayers"},
    };
    for (const auto& [why, properEnd, enoughPlayers, headline] : cases) {
        result.isProperBattleEnd = properEnd;
        result.isEnoughPlayers = enoughPlayers;
        Show();
        EXPECT_EQ(Text("Wrapper/Outcome/Headline"), Localizer::GetText(headline)) << why;
        EXPECT_FALSE(Shows("Wrapper/Outcome/Award")) << why;
        // False is not the same as empty here: OK still has to publish its message, only without
        // the sound.
        EXPECT_EQ(MoneySoundOnOk(), false) << why;
        page->Destroy();
    }
}

TEST_F(AfterBattleScreen, FiguresSkipWhatIsZeroAndExperienceGoesDownToFives)
{
    result.hits = 7;
    result.shoots = 9;
    // 37 is not a multiple of five and has to appear as 35, while 55 in the VIP frame already is
    // one and stays.
    result.experienceBase = 37;
    result.experienceVIP = 55;
    result.silverBase = 1200;
    result.silverVIP = 1800;
    Show();

    // Accuracy, hits and shots; no deaths, kills or damage.
    EXPECT_EQ(Rows("Wrapper/Frames/Figures"), (std::vector<std::string>{"77", "7", "9"}));
    // Accuracy above is 7 of 9, or 77.7 percent, cut to 77 and not rounded to 78. The earnings are
    // written with a plus sign and grouped thousands.
    EXPECT_EQ(Rows("Wrapper/Frames/Earned"), (std::vector<std::string>{"+35", "+1,200"}));
    EXPECT_EQ(Rows("Wrapper/Frames/EarnedAsVip"), (std::vector<std::string>{"+55", "+1,800"}));
    EXPECT_TRUE(Shows("Wrapper/Frames/EarnedAsVip/Dimmer")) << "he fought without VIP";
    EXPECT_FALSE(Shows("Wrapper/Frames/Earned/Dimmer"));
}

TEST_F(AfterBattleScreen, TheDoubleRewardButtonFollowsTheReportsOfItsPlacementWhileAnAdIsReady)
{
    // A child of the project container, so the ads services bound here can still resolve what the
    // game has bound, while going away with this test.
    Container services(&Contexts::Project());
    services.Bind<GameDataContainer>();
    // The factory ignores the type it is asked for and gives the fake network each time.
    services.BindFactory<AdsServiceFactory>(
        [](Container&, TypeAdsService) { return std::make_shared<NetworkWithRewards>(); });
    services.Bind<ThirdPartyAdsManager>();
    services.Start();
    // Added before the data message below is published, so that the ads manager finds one
    // configured network when it starts. The type has to match the one the fake network reports.
    services.Resolve<GameDataContainer>()->AdsVideoSettings->AdsVideoSettingInfos.emplace_back(
        Value(ValueDictionary{{"typeAdsService", EnumName(TypeAdsService::EngineAds)},
                              {"wheelOfFortune", false},
                              {"dailyBattleBonus", false},
                              {"appIDs", ValueList()}}));
    ProfileInfo::Instance()->accomplishedTutorials[Tutorials::battleTutorial] = true;
    Contexts::Project().Resolve<IMessageBrokerGlobal>()->Publish(ApplyLoadedDataMessage{});
    // Leaves the ads manager time to bring the network up before the page asks it for a video.
    RunSeconds(4);

    UseCasesConductorHangar conductor;
    conductor.Construct(Contexts::Project().Resolve<IMessageBrokerGlobal>(), Ref(&hangarBroker), nullptr, nullptr,
                        nullptr, nullptr);
    conductor.Initialize();
    Show(services.Resolve<ThirdPartyAdsManager>());
    // Publishes a report and reads the button at once, with no frame in between, so the page has
    // to react while the message is being delivered.
    const auto report = [&](GamePlacementID placement, bool hasContent) {
        hangarBroker.Publish(FromRewardedVideoControllerMessage{placement, AdsType::Rewarded, hasContent});
        return Shows("Wrapper/Buttons/btnGetDoubleReward");
    };
    EXPECT_FALSE(Shows("Wrapper/Buttons/btnGetDoubleReward")) << "hidden until a video is reported";
    EXPECT_TRUE(report(GamePlacementID::AfterBattle, true));
    EXPECT_FALSE(report(GamePlacementID::AfterBattle, false));
    // The button was hidden by the report just before, so a report about the wheel must not bring
    // it back.
    EXPECT_FALSE(report(GamePlacementID::WheelOfFortune, true)) << "another placement's video is not this one's";

    // A video that doubles nothing is not offered.
    const struct {
        const char* why;
        Price award;
        int silverBase, experienceBase, silverVIP;
        bool asVip, offered;
    } earnings[] = {
        {"nothing earned", {}, 0, 0, 0, false, false},
        {"only experience", {}, 0, 35, 0, false, true},
        {"only silver", {}, 400, 0, 0, false, true},
        {"an award alone", Price(5, PriceCurrency::Gold), 0, 0, 0, false, true},
        {"silver only as it would have been with VIP", {}, 0, 0, 600, false, false},
        {"silver as a VIP", {}, 0, 0, 600, true, true},
    };
    for (const auto& [why, award, silverBase, experienceBase, silverVIP, asVip, offered] : earnings) {
        result.award = award;
        result.silverBase = silverBase;
        result.experienceBase = experienceBase;
        result.silverVIP = silverVIP;
        result.experienceVIP = 0;
        result.isBattleAsVip = asVip;
        // The result was changed after the page was shown, so the report is also what makes the
        // page weigh the earnings again.
        EXPECT_EQ(report(GamePlacementID::AfterBattle, true), offered) << why;
    }
    // Disposed while the brokers it was constructed with still exist.
    conductor.Dispose();
}

TEST_F(AfterBattleScreen, EachFrameIsAsTallAsItsRowsUnderOneTopEdge)
{
    result.hits = 7;
    result.shoots = 9;
    // Base silver stays zero, so the Earned frame gets a single row, against three for Figures.
    result.experienceBase = 35;
    result.experienceVIP = 55;
    Show();
    // Run by hand so that the frames have their final places before anything is measured.
    page->Find("Wrapper/Frames")->Get<Stack>()->Arrange();

    const auto bounds = [&](std::string_view path) {
        const SceneObject& frame = *page->Find(path);
        // Areas are turned into world coordinates because frames and labels are compared across
        // parents. A frame without an area throws here.
        return AreaToWorld(frame, AreaOf(frame).value());
    };
    const float top = bounds("Wrapper/Frames/Figures").Max().y;
    const struct {
        const char* frame;
        float interval;
        // Rows of Figures are 46 apart and those of Earned 84, so the allowed room below the last
        // row differs between the two.
        int rows;
    } frames[] = {{"Wrapper/Frames/Figures", 46, 3}, {"Wrapper/Frames/Earned", 84, 1}};
    for (const auto& [frame, interval, rows] : frames) {
        const Bounds area = bounds(frame);
        EXPECT_NEAR(area.Max().y, top, 0.5f) << frame;
        // The rows' middles, which their value labels stand on.
        float lowest = top;
        for (const Ref<Label>& label : page->Find(frame)->GetAllInChildren<Label>()) {
            if (label->Object().Name() == "Value" || label->Object().Name() == "Amount")
                lowest = std::min(lowest, label->Object().Position().y);
        }
        EXPECT_GT(lowest, area.Min().y) << frame << ": the last row is inside";
        EXPECT_LT(lowest - area.Min().y, interval) << frame << ": no empty room below the last row";
        EXPECT_EQ(Rows(frame).size(), static_cast<size_t>(rows)) << frame;
    }
}

TEST_F(AfterBattleScreen, FiguresAreWrittenAsThePlayersCountryWritesThem)
{
    // The culture is a global shared with other tests, so it is put back as soon as Show has
    // written the labels and before anything is checked.
    const Culture before = GameData::cultureInfo;
    GameData::cultureInfo = Culture::Named("ru-RU");
    result.award = Price(1200, PriceCurrency::Silver);
    result.hits = 1200;
    result.shoots = 1200;
    result.silverBase = 1200;
    Show();
    GameData::cultureInfo = before;

    const std::string award = Text("Wrapper/Outcome/Award/Amount");
    EXPECT_NE(award, "1,200");
    // The Russian grouping mark is not spelled out; the award's text serves as the pattern
    // instead. Hits and shots are the same 1200 and must match it, and 1200 of 1200 gives an
    // accuracy of 100.
    EXPECT_EQ(Rows("Wrapper/Frames/Figures"), (std::vector<std::string>{"100", award, award}));
    EXPECT_EQ(Rows("Wrapper/Frames/Earned"), (std::vector<std::string>{"+" + award}));
}

} // namespace
