/*
 * Drives the profile, its messages and its saves against a test server. The fixture starts the
 * hub's services, announces the chosen server, waits for its first answer and subscribes to
 * messages after that. A test then patches the profile directly or queues saves, and reads and
 * empties one of two lists: the words of the messages heard or the outcomes of the saves. The
 * server's player reaches the profile with the first save; until then it holds the values of a
 * fresh one. The last two tests do without the fixture: one colours a label, the other restarts
 * the whole game.
 */
#include "game/server/ProfileInfo.h"

#include "engine/base/Text.h"
#include "engine/device/Config.h"
#include "engine/device/Folders.h"
#include "engine/device/Preferences.h"
#include "engine/value/Json.h"
#include "engine/widgets/Label.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/customisation/upgrades/TankModuleInfos.h"
#include "game/rewards/quests/QuestsInfo.h"
#include "support/ChildProgram.h"
#include "support/Frames.h"
#include "support/HubServices.h"
#include "support/TemporaryFolder.h"
#include "support/TestBackend.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

Value Parsed(std::string_view json)
{
    return Json::Parse(json).value();
}

/// A profile with the options of the real server, before its first save.
struct PlayerProfile : testing::Test, Tracked {
    // The order matters: the address and key go into Config before the services start, and the
    // subscriptions come after the first answer, so that the messages of the start-up don't get
    // into `heard`.
    PlayerProfile()
    {
        // The hub keeps these for the whole process, and each test is a run of its own from before the first answer.
        GameData::SetServerDataReceived(false);
        GameData::SetInBattle(false);
        Config::Set("server.url", server.Server().Url());
        Config::Set("server.key", backend::DEFAULT_SIGNING_KEY);
        StartHubServices();
        Http::Manager::Instance()->SetRegion(WorldRegion::Europe);
        profile = ProfileInfo::Instance();
        broker = Contexts::Project().Resolve<IMessageBrokerGlobal>();
        broker->Publish(ProfileServerChoosedMessage{});
        EXPECT_TRUE(RunUntil(GameData::ServerDataReceived));

        Note<ProfileMoneyChangeMessage>("money");
        Note<ShopInfoLoadedFromServerMessage>("shop");
        Note<ProfileChangeMessage>("change");
        Note<PlayerLevelChangedMessage>("level");
        Note<FuelUpdatedMessage>("fuel");
        Note<MaxFuelUpdatedMessage>("tank");
        Note<VipStatusUpdatedMessage>("vip");
    }

    // `word` is kept as a pointer, so it must outlive the subscription, as the string literals
    // passed here do. One message adds one word, which lets a test compare order and number in a
    // single string.
    template <class Message>
    void Note(const char* word)
    {
        broker->Receive<Message>().Subscribe({this, [this, word] { heard.push_back(word); }});
    }

    // Empties the list as it reads it, so a check covers just the steps since the previous one. A
    // bare call discards what was heard.
    std::string Heard() { return Text::Join(std::exchange(heard, {}), " "); }

    /// The least that a profile holds, with a patch over it.
    bool Load(std::string_view patch)
    {
        // In a merge patch null removes a key, and an object is merged into the one it meets. So
        // `{"Gold": null}` gives a profile without gold, while `{"Tanks": {"2": {}}}` adds tank 2
        // and leaves tank 1 in place.
        const Value least = Parsed(R"({"Gold": 1, "Silver": 2, "NickName": "A", "Experience": 0, "Fuel": 3,
                                       "MaxFuel": 10, "LastVisit": 4, "CurrentTank": 1, "Tanks": {"1": {}}})");
        return profile->LoadProfile(
            ValueDictionary{{"data", Json::MergePatch(least, Parsed(patch))}, {"playerId", 7}, {"timestamp", 9}});
    }

    // `name` is copied into the callback because the answer may come long after this method has
    // returned. Success adds "a+" for a save named "a", failure "a-".
    void Save(std::string name)
    {
        profile->SaveToServer({this, [this, name](const Http::Response&, bool success) {
                                   answers.push_back(name + (success ? "+" : "-"));
                               }});
    }

    // Gives the queued saves a second to be answered. An empty result means that no callback ran
    // in that time, which is not the same as a save that failed.
    std::string Answers()
    {
        RunSeconds(1);
        return Text::Join(std::exchange(answers, {}), " ");
    }

    // Members are destroyed in reverse order, so this one goes after the server, the log and the
    // references below it.
    const ResetAtEnd reset;
    // It exists for its side effect: the comma expression sets the option before `server`, the
    // next member, is built. Keep it above that member.
    const bool logsRequests = (Config::Set("server.log", "true"), true);
    // The 120 gold and level 3 that the save tests expect come from here.
    TestBackend server{R"({"server": {"newProfile": {"Gold": 120, "Experience": 915}}})"};
    // It is built before the constructor's body runs, so it also holds the request that the
    // start-up makes.
    CapturedLog log;
    Ref<ProfileInfo> profile;
    Ref<IMessageBrokerGlobal> broker;
    std::vector<std::string> heard;
    std::vector<std::string> answers;
};

TEST_F(PlayerProfile, LevelsFollowExperience)
{
    // The bounds fit 500 * (2^(n/2) - 1) for the entry into level n from 2 up, cut to whole
    // numbers. Level 3 starts at 914.2, so 914 is still level 2 although the bound reads 914,
    // while 500 and 3500 are exact and already count for the higher level. For INT_MAX, level 45
    // would start near 2.97 billion, beyond an int; the next bound then reads INT_MAX less 500 and
    // so lies below the experience itself.
    const struct {
        int experience, level, previous, next;
    } cases[] = {{-900, 1, 0, 500},
                 {499, 1, 0, 500},
                 {500, 2, 500, 914},
                 {914, 2, 500, 914},
                 {915, 3, 914, 1500},
                 {3500, 6, 3500, 5156},
                 {INT_MAX, 44, 2'097'151'500, 2'147'483'147}};
    for (const auto& [experience, level, previous, next] : cases) {
        profile->SetExperience(experience);
        EXPECT_EQ(std::tuple(profile->Level(), profile->PrevExperience(), profile->NextExperience()),
                  std::tuple(level, previous, next))
            << experience;
    }
}

TEST_F(PlayerProfile, PricesRiseWithExperience)
{
    GameData::isPriceMultiplierEnabled = true;
    // A threshold counts from its exact value, and the multipliers don't combine: 99 pays the
    // plain 3 gold, 100 pays 3 * 2 = 6, and 900, which meets both rows, pays 3 * 5 = 15 and not
    // 30.
    GameData::priceMultipliers = {{.multiplier = 5, .minExperience = 900}, {.multiplier = 2, .minExperience = 100}};
    for (const auto& [experience, gold] : {std::pair(99, 3), {100, 6}, {899, 6}, {900, 15}}) {
        profile->SetExperience(experience);
        EXPECT_EQ(profile->GoldForFullFuelTank(), gold) << experience;
    }
}

TEST_F(PlayerProfile, OnlyWhatIsThereCanBeWrittenOff)
{
    // No save has been made, so the stored 120 gold isn't here yet: the fresh profile has no gold
    // to spend, but 5000 silver. Spending the exact balance is allowed, and the refused write-off
    // sends no message, hence the single "money".
    EXPECT_FALSE(profile->WriteoffBalance({1, PriceCurrency::Gold}));
    EXPECT_TRUE(profile->WriteoffBalance({5000, PriceCurrency::Silver}));
    EXPECT_EQ(profile->Silver(), 0);
    EXPECT_EQ(Heard(), "money");
}

TEST_F(PlayerProfile, TheTankShrinksWhenTheVipAccountEnds)
{
    profile->SetIsPlayerVIP(true);
    // A VIP tank holds 12, so 30 is cut to that. The date 1 is long past and ends the account,
    // which cuts the fuel to 10. That second cut adds no "fuel" word, and setting the VIP flag to
    // the value it already has adds no word either.
    profile->SetFuel(30);
    EXPECT_EQ(profile->Fuel(), 12);
    profile->SetIsPlayerVIP(true);
    profile->SetVipExpirationDate(1);
    EXPECT_EQ(profile->Fuel(), 10);
    EXPECT_EQ(Heard(), "vip tank fuel vip tank");
}

TEST_F(PlayerProfile, AVipAccountMayEndPastTheThirtyTwoBitSeconds)
{
    // The date is above 2,147,483,647, the most a signed 32-bit number holds. The data says
    // nothing else about VIP, so the date alone makes the player one, and the loaded maximum of 10
    // reads as 12.
    ASSERT_TRUE(Load(R"({"VipExpiration": 2200000000})"));
    EXPECT_EQ(profile->VipExpirationDate(), 2200000000);
    EXPECT_TRUE(profile->IsPlayerVIP());
    EXPECT_EQ(profile->MaxFuel(), 12);
}

TEST_F(PlayerProfile, AFaultyProfileStopsAtItsFault)
{
    for (const char* key : {"Gold", "Silver", "NickName", "Experience", "Fuel", "MaxFuel", "LastVisit", "Tanks"}) {
        // Null takes the key out of the patched data, so these loads fail on a missing value, not
        // on a null one.
        EXPECT_FALSE(Load(fmt::format(R"({{"{}": null}})", key)));
        EXPECT_TRUE(log.Has(fmt::format("Can't read {} value", key))) << key;
    }
    EXPECT_FALSE(Load(R"({"Gold": 50, "Silver": -1})"));
    // Fields are taken one by one as they are read, and a failure doesn't undo them: the new 50
    // gold stays, while silver keeps the 2 that earlier loads in the loop brought before they
    // failed. A caller that gets false must expect a half-changed profile.
    EXPECT_EQ(std::pair(profile->Gold(), profile->Silver()), std::pair(50, 2));
    EXPECT_FALSE(Load(R"({"Tanks": {"first": {}}})"));
    EXPECT_FALSE(profile->LoadProfile(Parsed(R"({"data": {}, "timestamp": 1, "playerId": "me"})")));
    // None of the failed loads sent a message, not even those that had already changed the gold.
    EXPECT_EQ(Heard(), "");
}

TEST_F(PlayerProfile, TutorialsAreTakenOnceAndThenFollowTheLevel)
{
    // The first and the third load bring the same 1500 experience, which is level 4, yet give 2
    // and 6. The first has tutorials in its data, and they decide the index. The second shows that
    // later tutorials are ignored, since `goToBattle` no longer moves it. The third has none, and
    // the index follows the level.
    ASSERT_TRUE(Load(R"({"Experience": 1500, "CompletedTutorials": {"goToBattle": false}})"));
    EXPECT_EQ(profile->TutorialIndex(), 2);
    ASSERT_TRUE(Load(R"({"CompletedTutorials": {"goToBattle": true}})"));
    EXPECT_EQ(profile->TutorialIndex(), 2);
    ASSERT_TRUE(Load(R"({"Experience": 1500})"));
    EXPECT_EQ(profile->TutorialIndex(), 6);
}

TEST_F(PlayerProfile, OnlyImpossibleDeliveryTimesAreRepaired)
{
    SceneObject::Create("Modules")->Add<TankModuleInfos>()->inventionTime = {1, 2, 3};
    ASSERT_TRUE(Load(R"({"Tanks": {"2": {"awaitedModule": "Armor", "moduleLevels": {"Armor": 1}},
                                   "3": {"awaitedModule": "Armor", "moduleLevels": {"Armor": 2}}}})"));
    const double now = GameData::CurrentTimeStamp();
    profile->vehicleUpgrades[1]->moduleReadyTime = now + 13 * 86'400;
    // Thirteen days ahead is kept and fifteen is not, so the limit lies between them. The new time
    // is 180 seconds away, which matches the table's third entry taken as minutes, for armour at
    // level 1; level 2 would need a fourth entry. The exact comparison needs the repair to see the
    // same clock value as `now`, so run no frames in between.
    profile->vehicleUpgrades[2]->moduleReadyTime = now + 15 * 86'400;
    profile->RepairDeliveryTimes();
    EXPECT_EQ(profile->vehicleUpgrades[1]->moduleReadyTime, now + 13 * 86'400);
    EXPECT_EQ(profile->vehicleUpgrades[2]->moduleReadyTime, now + 180);
    EXPECT_EQ(profile->vehicleUpgrades[3]->moduleReadyTime, 0) << "the table has no such level";
}

TEST_F(PlayerProfile, ChangesAnnounceWhatTheyTouch)
{
    // The rows run on one profile and add up, so the checks after the loop read values from
    // different rows. Fuel 25 holds because the same change raises the maximum to 30. A tank key
    // that is no number doesn't stop the unread messages beside it from being taken, whereas
    // `LoadProfile` gives up at such a key.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Gold": 120})", "money change"},
        {R"({"CurrentTank": 4})", "money shop change"},
        {R"({"Experience": 915})", "level money change"},
        {R"({"Fuel": 25, "MaxFuel": 30})", "fuel money change"},
        {R"({"Tanks": {"first": {}}, "UnreadMessages": 2})", "money shop change"},
        {R"({"Consumables": {"a": {"id": 3, "count": 2}}, "FlashSale": {"id": 1}})", "change"},
    };
    for (const auto& [changes, messages] : cases) {
        profile->ApplyProfileChanges(Parsed(changes));
        EXPECT_EQ(Heard(), messages) << changes;
    }
    EXPECT_EQ(std::tuple(profile->Gold(), profile->Fuel(), profile->unreadMessages), std::tuple(120, 25, 2));
    // The count is found under the "id" 3 of the entry, not under its key "a".
    EXPECT_EQ(profile->consumableInventory.GetOr(3), 2);
    EXPECT_FALSE(profile->flashSale.IsNull());
    // A flash sale lasts only as long as the changes repeat it: a set without one, even an empty
    // set, clears it.
    profile->ApplyProfileChanges(Value::NewDictionary());
    EXPECT_TRUE(profile->flashSale.IsNull());
}

TEST_F(PlayerProfile, AQuestRewardOfAnUnknownCurrencyCostsOnlyThatReward)
{
    constexpr std::string_view QUESTS = R"([
        {"id": 1, "quest": {"reward": {"currency": "Gems", "value": 5}, "rewardVip": {"currency": "gold", "value": 9}}},
        {"id": 2, "quest": {"reward": {"currency": "Silver", "value": 50}}}])";
    // The ASSERT leaves this lambda and not the test, but it keeps `quests[0]` and `quests[1]`
    // from being read out of range. "Gems" costs quest 1 its ordinary reward, while its VIP reward
    // survives, with "gold" accepted in lower case.
    const auto expectChain = [this](const char* how) {
        const auto& quests = QuestsInfo::Quests();
        ASSERT_EQ(quests.size(), 2u) << how;
        EXPECT_FALSE(quests[0]->Reward()) << how;
        EXPECT_EQ(quests[0]->VipReward(), Price(9, PriceCurrency::Gold)) << how;
        EXPECT_EQ(quests[1]->Reward(), Price(50, PriceCurrency::Silver)) << how;
        EXPECT_EQ(log.Count("The reward 'quest/reward' of battle quest 1 cannot be read"), 1) << how;
        // Without this, the second pass would count the first pass's line as well and find 2.
        log.Clear();
    };

    ASSERT_TRUE(Load(fmt::format(R"({{"Quests": {}}})", QUESTS)));
    expectChain("loaded");

    // Empties the quests, so the second pass can't succeed on those that the load left behind.
    QuestsInfo::FromDictionary(Value::NewList());
    Heard();
    profile->ApplyProfileChanges(Parsed(fmt::format(R"({{"Quests": {}, "UnreadMessages": 3}})", QUESTS)));
    expectChain("changed");
    EXPECT_EQ(profile->unreadMessages, 3);
    EXPECT_EQ(Heard(), "money change");
}

TEST_F(PlayerProfile, TheFirstSaveOfARunBringsTheStoredPlayer)
{
    Save("first");
    EXPECT_EQ(Answers(), "first+");

    std::vector<std::string> requests;
    for (const LogEntry& entry : log.Entries()) {
        if (entry.text.starts_with("[Server] POST"))
            requests.push_back(entry.text);
    }
    // One request is the start-up's own, made without a token; the other is the save. No separate
    // request fetches the player: he comes with the answer to the save, which was sent with the
    // fresh profile's 5000 silver and a last timestamp of 0.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_TRUE(requests[0].starts_with("[Server] POST /options/load ")) << requests[0];
    EXPECT_TRUE(Text::Contains(requests[0], " requestNum=1")) << requests[0];
    EXPECT_FALSE(Text::Contains(requests[0], " token=")) << requests[0];
    EXPECT_TRUE(requests[1].starts_with("[Server] POST /player/save ")) << requests[1];
    for (const char* field : {" token=***", " lastTimestamp=0", R"("Silver":5000)"})
        EXPECT_TRUE(Text::Contains(requests[1], field)) << field;

    EXPECT_FALSE(profile->AppGuid().empty());
    EXPECT_EQ(Preferences::GetText("GUID_Europe"), profile->AppGuid());
    EXPECT_TRUE(log.Has("Profile data load required"));
    EXPECT_TRUE(log.Has("Profile data load success"));
}

TEST_F(PlayerProfile, AStoredProfileWithoutGoldIsAFailedSaveThatTheServerHearsOf)
{
    const std::string withoutGold = R"({"Silver": 2, "NickName": "A", "Experience": 0, "Fuel": 3, "MaxFuel": 10,
                                         "LastVisit": 4, "CurrentTank": 1, "Tanks": {"1": {}}})";
    const Value answer = ValueDictionary{
        {"status", 1}, {"profile", ValueDictionary{{"data", Parsed(withoutGold)}, {"timestamp", 1}, {"playerId", 1}}}};
    // The rule replaces the answer to one save with a status of 1 around a profile that can't be
    // loaded, so the failure comes from reading the profile and not from the request.
    server.Server().InjectedFaults().AddAll("/player/save once answer " + Json::Write(answer));
    Save("without gold");
    EXPECT_EQ(Answers(), "without gold-");
    EXPECT_TRUE(log.Has("Can't read Gold value"));
    EXPECT_TRUE(log.Has("[Server] POST /player/log"));
    EXPECT_TRUE(log.Has("action=savingFailed"));
}

TEST_F(PlayerProfile, SavesThatWaitShareOneRequest)
{
    // The first save goes out at once, and the other three wait for its answer and then share a
    // second request. That makes two requests for four callbacks, which still run in the order of
    // the calls.
    for (const char* name : {"a", "b", "c", "d"})
        Save(name);
    EXPECT_EQ(Answers(), "a+ b+ c+ d+");
    EXPECT_EQ(log.Count("POST /player/save"), 2);
    EXPECT_EQ(log.Count("Profile data load success"), 1);
    EXPECT_EQ(std::pair(profile->Level(), profile->Gold()), std::pair(3, 120));

    GameData::SetInBattle(true);
    // During a battle the save is neither sent nor answered, so its callback hasn't run when the
    // second is over.
    Save("in battle");
    EXPECT_EQ(Answers(), "");
    EXPECT_EQ(log.Count("POST /player/save"), 2);
}

TEST_F(PlayerProfile, ASaveThatABattleOvertakesIsToldSo)
{
    Save("sent");
    Save("waiting");
    GameData::SetInBattle(true);
    // The save already sent still succeeds. The one waiting behind it is told of failure without a
    // request, unlike a save first asked for during a battle, which hears nothing.
    EXPECT_EQ(Answers(), "sent+ waiting-");
    EXPECT_EQ(log.Count("POST /player/save"), 1);
}

TEST_F(PlayerProfile, AFailedSaveIsReportedAndHoldsNothingUp)
{
    server.Server().InjectedFaults().AddAll(
        R"(/player/save once answer {"status": 1, "profile": {"data": {}, "timestamp": 1, "playerId": 1}})");
    Save("unreadable");
    EXPECT_EQ(Answers(), "unreadable-");
    server.Server().InjectedFaults().AddAll("/player/save once refuse 1002");
    Save("refused");
    EXPECT_EQ(Answers(), "refused-");
    EXPECT_EQ(log.Count("action=savingFailed"), 2);

    // The first callback throws while the second save waits. The second must still be answered,
    // and its callback asks for a third from inside the handling of an answer, which must be
    // served too.
    profile->SaveToServer([] { throw std::runtime_error("a faulty callback"); });
    profile->SaveToServer({this, [this] { Save("asked for by a waiting callback"); }});
    EXPECT_EQ(Answers(), "asked for by a waiting callback+");
}

TEST(MoneyColours, APriceColoursWhatFollowsInALabelThatTakesColourCodes)
{
    const Ref<Label> label = SceneObject::Create("Price")->Add<Label>();
    label->SetText("150");
    const Price gold(150, PriceCurrency::Gold);
    ProfileInfo::SetMoneySpecificColorIfCan(label, gold, 0.5f);
    EXPECT_EQ(label->Text(), "150") << "a label without colour codes keeps its text";

    label->SetColorCodes(true);
    ProfileInfo::SetMoneySpecificColorIfCan(label, gold, 0.5f);
    // This product gives its currencies no colours of their own, and the code is always opaque.
    EXPECT_EQ(label->Text(), "^CFFFFFFFF150");
    // The opacity goes to the label itself; the last two digits of the code stay FF.
    EXPECT_EQ(label->Alpha(), 0.5f);
    // The text keeps the code from the earlier call: without a price it is neither removed nor put
    // in again.
    ProfileInfo::SetMoneySpecificColorIfCan(label, std::nullopt, 1);
    EXPECT_EQ(label->Text(), "^CFFFFFFFF150") << "no price, no colour";
}

TEST(StoredPlayer, ComesBackWholeAfterEveryRestart)
{
    const ::TemporaryFolder data;
    const std::string parts = (Folders::Project() / "tests/play/parts").string();
    // All starts share `data`, so what one run stores is there for the next. The level 3 expected
    // here follows from the 915 experience in the options.
    const auto start = [&](std::string_view script) {
        ChildProgram game("lumbrook-stage",
                          {"--headless", "--fixed-step", "--script", "-", "--language", "en", "--data-dir", data.Path(),
                           "--set", "context=ProjectContext", "--set", "scene=LoadingScene"});
        game.Send(script);
        game.Send(R"(wait scene Hangar_Lumbrook_Standart within 60
                     wait status "120 gold"
                     expect status "level 3, battle tutorial done")");
        EXPECT_EQ(game.Finish(), 0) << game.Output();
    };
    // Only the first start creates the player from these options; the later ones find him stored.
    const std::string player = R"({"Gold": 120, "Experience": 915, "CompletedTutorials": {"battleTutorial": true}})";
    // The script puts the JSON in single quotes, so `player` must not contain one. The two closing
    // braces end "server" and the outer object.
    start(R"(server options '{"server": {"newProfile": )" + player + "}}'\ninclude " + parts + "/pick-server.play");
    start("");
    start("");
}

} // namespace
