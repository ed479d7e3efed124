/*
 * Tests the hub that holds the game's static data: product names, mode, version notice, clock,
 * device fallbacks, quitting and the reading of server options. HubServices brings the hub up for
 * a test, and Load feeds it the shipped options with a small patch, so each options test states
 * just what differs. Config and Preferences play the device and are set before the call that reads
 * them. Much of the state is static, which is why loops reset what an earlier case may have
 * changed.
 */
#include "backend/game_server/OptionsDocument.h"
#include "engine/device/Config.h"
#include "engine/device/HostSystem.h"
#include "engine/device/Preferences.h"
#include "engine/realtime/Realtime.h"
#include "engine/scene/Application.h"
#include "engine/value/Json.h"
#include "game/battle/BonusType.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/units/consumables/ConsumableInfo.h"
#include "support/Frames.h"
#include "support/HubServices.h"
#include "support/UtcClockAt.h"

#include <gtest/gtest.h>

namespace {

/// Has the hub read the shipped options with a merge patch over them.
bool Load(std::string_view patch)
{
    // In a merge patch null removes a key, records are merged key by key, and a list replaces the
    // old list whole. The tests below use null to take a key or section away.
    const Value options = Json::MergePatch(backend::OptionsDocument::Load({})["options"], Json::Parse(patch).value());
    JsonPrefs document(ValueDictionary{{"options", options}});
    // The reader has to stand inside the "options" group before the hub reads its sections.
    document.BeginGroup("options");
    return GameData::Instance()->LoadServerOptions(document);
}

TEST(GameData, ProductsAndInterfacesConvertByName)
{
    EXPECT_TRUE(GameData::IsGame(Game::LumbrookAmazon));
    // Adding AmazonBuild to a mask does not make it match when the product is another one.
    EXPECT_FALSE(GameData::IsGame(Game::Halvering | Game::AmazonBuild));
    EXPECT_EQ(GameData::GameToInterface(Game::VornbeckCN), Interface::Vornbeck);
    // Two products in one value have no single interface, so the conversion throws rather than
    // picks one.
    EXPECT_THROW(GameData::GameToInterface(Game::Halvering | Game::Lumbrook), std::invalid_argument);
    EXPECT_THROW(GameData::GameToInterface(Game::Undefined), std::invalid_argument);
    // Converting there and back must return the same value for every interface, including ones
    // added later.
    for (const Interface product : EnumValues<Interface>())
        EXPECT_EQ(GameData::GameToInterface(GameData::InterfaceToGame(product)), product);
    EXPECT_EQ(GameData::GetInterfaceShortName(Interface::Tarvik2), "T");
}

TEST(GameData, ModeIsOneThatTheServerAllowsAndWaitsForTheTutorial)
{
    const HubServices hub;
    Tracked receiver;
    int changes = 0;
    Contexts::Project().Resolve<IMessageBrokerGlobal>()->Receive<GameModeChangedMessage>().Subscribe(
        {&receiver, [&] { ++changes; }});
    // An unknown mode name and two spellings of one mode, with opposite values, must not make the
    // reading fail.
    ASSERT_TRUE(Load(R"({"GameData": {"gameModes": {"Deathmatch": false, "Unknown": true, "deathmatch": true}}})"));

    GameData::SetMode(GameMode::Deathmatch);
    GameData::SetMode(GameMode::Team);
    EXPECT_EQ(changes, 1);
    // Team was set last, but the mode still reads Deathmatch while tutorials are open. Once they
    // are marked done below, the same state reads as Team without another SetMode.
    EXPECT_EQ(GameData::Mode(), GameMode::Deathmatch);

    for (auto& [tutorial, done] : ProfileInfo::Instance()->accomplishedTutorials)
        done = true;
    EXPECT_EQ(GameData::GameModeLocalizationKey(), "lblTeamMode");
}

TEST(GameData, OnlyANoticeOfAnOlderVersionIsDropped)
{
    const HubServices hub;
    Config::Set("app.version", "1.10.0");
    // Parts are compared as numbers: 1.9.0 is older than 1.10.0 although it sorts after it as
    // text. "1.10" does not count as older than 1.10.0, and a version that cannot be read, such as
    // "1.9.x", is kept.
    const std::pair<const char*, bool> cases[] = {{"2.0.0", true},    {"1.9.0", false}, {"1.10", true},
                                                  {"1.10.0.1", true}, {"1", false},     {"0.99", false},
                                                  {"1.9.x", true},    {"", true}};
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    for (const auto& [announced, kept] : cases) {
        // Set anew for each case, because dropping a notice clears both the version and the flag.
        profile->version = announced;
        profile->importantUpdate = true;
        GameData::Instance()->RemoveUpdateVersionIfCurrentIsNewer();
        EXPECT_EQ(profile->version.has_value(), kept) << announced;
        EXPECT_EQ(profile->importantUpdate, kept) << announced;
    }
}

TEST(GameData, ClockCountsPausesAndOutlivesTheHub)
{
    const HubServices hub;
    // In whole seconds, as the server sends it.
    const std::int64_t now = Time::UtcSeconds();
    // Far from the device's own time, so a stamp taken from the device would not pass.
    const double received = static_cast<double>(now + 5000);
    GameData::SetServerTime(GameData::UnixTimeStampToDateTime(received));
    // SetServerTime hands over the date; the stamps are checked after this call has followed it.
    GameData::Instance()->InitTime_void();

    Application::ReportPause(true);
    RunSeconds(10.7f);
    Application::ReportPause(false);
    RunFrames();
    // The corrected time runs ahead of the game clock by the length of the pause.
    EXPECT_NEAR(GameData::GetCorrectedTime(), Time::Now() + 10.7, 0.1);

    // The stamp moves in whole seconds: 10.7 seconds give 10, and 5 more after the hub is gone
    // give 15.
    GameData::Instance()->GameTimerTick();
    EXPECT_EQ(GameData::CorrectedCurrentTimeStamp(), received + 10);
    GameData::Instance()->DestroyNow();
    RunSeconds(5);
    EXPECT_EQ(GameData::CorrectedCurrentTimeStamp(), received + 15);
}

TEST(GameData, AServerDateOfAnEarlierYearThanTheDevicesIsAFailedSynchronisation)
{
    const HubServices hub;
    // The device's date when the answer comes, and the seconds that reading the document then takes.
    const struct {
        const char* device;
        const char* server;
        float reading;
        // An earlier server year fails only beyond a small gap: 5 seconds across New Year fail in
        // the first case, 1.3 seconds in the sixth do not.
        bool failed;
    } cases[] = {
        {"2028-01-01T00:00:03Z", "2027-12-31T23:59:58Z", 0, true}, // a device a few seconds fast into a new year
        {"2027-12-31T23:59:58Z", "2028-01-01T00:00:03Z", 0, false},
        {"2038-01-20T03:00:00Z", "2037-06-01T00:00:00Z", 0, true},
        {"2038-01-20T03:00:00Z", "2038-01-19T03:14:08Z", 0, false},
        {"2033-12-31T23:59:59.700Z", "2033-12-31T23:59:59Z", 0.5f, false}, // the server's whole second
        {"2034-01-01T00:00:00.300Z", "2033-12-31T23:59:59Z", 0, false},    // and the answer's way here
        {"2034-01-01T00:00:00.300Z", "2033-12-31T23:59:59Z", 10, false},
    };
    for (const auto& [device, server, reading, failed] : cases) {
        SCOPED_TRACE(device);
        const UtcClockAt clock(device);
        const CalendarTime serverDate = *CalendarTime::Parse(server);
        // Taken before the synchronisation, since a failed one must leave exactly this value.
        const double before = GameData::CurrentTimeStamp();
        GameData::SetServerTime(serverDate);
        // Time spent here must not count. In the fifth case the device passes into 2034 during the
        // half second, yet its year at the answer, 2033, decides; in the last, the 10 seconds are
        // not added to the stamp.
        RunSeconds(reading);
        GameData::Instance()->InitTime_void();
        EXPECT_EQ(GameData::timeGettingError, failed);
        // 31'536'000 seconds are the 365 days of 1970, the distance between the Unix epoch and the
        // start of 1971.
        EXPECT_EQ(GameData::CurrentTimeStamp(),
                  failed ? before : static_cast<double>(serverDate.UnixMilliseconds()) / 1000 - 31'536'000)
            << "a failed synchronisation keeps the stamps, a sound one counts from 1971";
    }
}

// One weak figure is enough, and the limits belong to the weak side: 3072 MB or 1500 MHz gives
// level 0, while 3073 MB with 1501 MHz stores nothing. A stored level 3 survives even on the
// weakest device.
TEST(GameData, WeakDeviceStartsOnLowQualityUnlessALevelIsStored)
{
    constexpr int NONE = -1;
    const struct {
        const char* megabytes;
        const char* megahertz;
        int before, after;
    } cases[] = {
        {"3072", "2000", NONE, 0}, {"4096", "1500", NONE, 0}, {"3073", "1501", NONE, NONE}, {"512", "800", 3, 3}};
    for (const auto& [megabytes, megahertz, before, after] : cases) {
        Config::Set("device.memory", megabytes);
        Config::Set("device.processor_frequency", megahertz);
        // Removes the level an earlier case stored, which would otherwise count as the player's
        // own.
        Preferences::DeleteAll();
        if (before != NONE)
            Preferences::SetInt("GraphicsLevel", before);
        GameData::SetLowQualityForWeakDeviceOnFirstRun();
        EXPECT_EQ(Preferences::GetInt("GraphicsLevel", NONE), after) << megabytes << " MB, " << megahertz << " MHz";
    }
}

TEST(GameData, SilentSystemLeavesFallbacks)
{
    // Set before the hub is brought up, so that its start already meets the failing calls.
    Config::Set("device.failing_calls", "getDefaultLocale,getPackageName");
    Config::Set("device.os", "Android 2.3.7");
    Config::Set("language", "ru");
    Config::Set("app.package", "other");
    const HubServices hub;

    // The "ru" and "other" set above do not get through: with the system calls failing, the fixed
    // fallbacks are used.
    EXPECT_EQ(GameData::cultureInfo.name, "en-US");
    EXPECT_EQ(GameData::GetBundleId(), "com.corvanestudio.lumbrook");
    // This system name carries no API number, which gives 0. The next one is read afresh and
    // yields the 30 after "API-".
    EXPECT_EQ(GameData::GetSDKLevel(), 0);
    Config::Set("device.os", "Android OS 11 / API-30 (R)");
    EXPECT_EQ(GameData::GetSDKLevel(), 30);
}

TEST(GameData, QuittingTriesTheNextWayWhenOneFails)
{
    CapturedLog log;
    Config::Set("device.failing_calls", "finishAndRemoveTask");
    GameData::QuitGame();

    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_TRUE(log.Has("GameData.QuitGame: finishAffinity called"));
    // Whole names are compared, so finishAffinity is not counted as "finish". The plain way stays
    // unused because the one before it worked.
    EXPECT_EQ(std::ranges::count(HostSystem::Calls(), "finish"), 0);
    EXPECT_EQ(std::ranges::count(HostSystem::Calls(), "closeAllPanels"), 1);
    // A way that fails while another is left is not logged as an error.
    EXPECT_TRUE(log.Errors().empty());

    // Without the activity the quit cannot be carried out this way, and one line reports it.
    Config::Set("device.failing_calls", "currentActivity");
    GameData::QuitGame();
    EXPECT_EQ(log.Count("Android force quit error: "), 1);
}

TEST(OptionsReader, MissingKeyKeepsOrResetsItsValue)
{
    const HubServices hub;
    // Gives the fields values that differ from their defaults, so that keeping and resetting can
    // be told apart after the second load.
    ASSERT_TRUE(Load(R"({"GameData": {"maxPlayers": 8, "respawnTime": 4, "reconnectTimeout": 5}})"));
    ASSERT_TRUE(Load(R"({"GameData": {"maxPlayers": null, "respawnTime": "soon", "reconnectTimeout": null,
        "immortalityTime": 3, "isProlongTimeEnabled": true, "isGoldRushEnabled": null, "changeNickPrice": null},
        "HangarController": {"refuellingTime": null}, "BotSettings": 1})"));

    // A removed maxPlayers and an unreadable respawnTime keep the earlier 8 and 4, while a removed
    // reconnectTimeout goes to 45 rather than staying at 5.
    EXPECT_EQ(GameData::maxPlayers, 8);
    EXPECT_EQ(GameData::respawnTime, 4);
    EXPECT_EQ(GameData::reconnectTimeout, 45);
    EXPECT_EQ(GameData::immortalityBotTime, 3);
    EXPECT_TRUE(GameData::IsGoldRushEnabled());
    EXPECT_FALSE(GameData::changeNickPrice);
    EXPECT_EQ(GameData::refuellingTime, 0);
    // BotSettings was the number 1, not a record: the load still succeeds, with bots off.
    EXPECT_FALSE(GameData::isBotsEnabled);
    EXPECT_EQ(GameData::targetHumanChance, 0);
}

TEST(OptionsReader, EachRequiredSectionIsMissed)
{
    const HubServices hub;
    for (const char* section : {"GameData", "SocialSettings", "Kits", "TanksData", "BotSettings", "MatchmakerSettings",
                                "TournamentAwards", "Chat", "ProfileInfo", "Maps", "ClanSettings"}) {
        // A fresh log for each section, so that a name logged in an earlier round cannot satisfy
        // the check.
        CapturedLog log;
        EXPECT_FALSE(Load(fmt::format(R"({{"{}": null}})", section))) << section;
        EXPECT_TRUE(log.Has(fmt::format("'{}'", section))) << section;
    }
    // Inside the matchmaker section "rules" is required and "specialCountries" is not; BonusesData
    // may be absent altogether.
    EXPECT_FALSE(Load(R"({"MatchmakerSettings": {"rules": null}})"));
    EXPECT_TRUE(Load(R"({"MatchmakerSettings": {"specialCountries": null}, "BonusesData": null})"));
}

// Unlike a missing section, which makes the load return false, a repeated key or a price in
// "shells" leaves it as an exception.
TEST(OptionsReader, BrokenTableEndsTheReading)
{
    const HubServices hub;
    for (const char* patch :
         {R"({"BonusesData": {"amountDividers": [{"tankGroupDelta": 1}, {"tankGroupDelta": 1}]}})",
          R"({"DonateCatalog": [{"id": "a"}, {"id": "a"}]})",
          R"({"TanksData": {"consumables": [{"id": 1}, {"id": 1}]}})", R"({"DailyBonus": [{"day": 1}, {"day": 1}]})",
          R"({"GameData": {"changeNickPrice": {"currency": "shells"}}})"})
        EXPECT_THROW(Load(patch), std::exception) << patch;
}

TEST(OptionsReader, ConsumablesWithoutAnIdAreLeftOutAndTheOthersKept)
{
    const HubServices hub;
    // The patch replaces the whole list, so the shipped records have to be carried along in it.
    ValueList consumables = backend::OptionsDocument::Load({})["options"]["TanksData"]["consumables"].Items();
    const size_t shipped = consumables.size();
    // Two records without an id, one that is no record at all, and one that breaks off after its name.
    for (const char* broken : {R"({"name": "Nameless"})", R"({"name": "Nameless too", "id": null})", "7",
                               R"({"id": 90, "name": "Broken", "position": "first", "maxInBattle": 4})"})
        consumables.insert(consumables.begin(), Json::Parse(broken).value());

    CapturedLog log;
    ASSERT_TRUE(Load(Json::Write(
        Value(ValueDictionary{{"TanksData", Value(ValueDictionary{{"consumables", Value(consumables)}})}}))));
    EXPECT_EQ(log.Count("Hangar supply parsing errors!!!"), 4);
    // Four errors but one extra entry: the record with id 90 is stored although it breaks off.
    EXPECT_EQ(GameData::consumableInfos.size(), shipped + 1);
    EXPECT_FALSE(GameData::consumableInfos.Contains(0));
    const auto& broken = *GameData::consumableInfos.At(90);
    EXPECT_EQ(broken.name, "Broken");
    // The fields are read in order: the name came before the bad position, and the 4 after it was
    // not reached.
    EXPECT_EQ(broken.maxInBattle, 0);
    EXPECT_EQ(GameData::consumableInfos.At(GameData::MiscBattleItemID().At(GameData::MiscGameItem::Grenade))->name,
              "Grenade");
}

TEST(OptionsReader, BuildsItsTablesAndServesOtherServices)
{
    const HubServices hub;
    // Set before the load, which compares the country with the list. "by" matches "By", so case
    // does not matter.
    ProfileInfo::Instance()->SetCountryCode("by");
    ASSERT_TRUE(Load(R"({"BonusesData": {"amountDividers": [{"tankGroupDelta": 1, "silverBot": 4, "expDropPlayer": 2}]},
        "MatchmakerSettings": {"specialCountries": ["RU", "By"]},
        "PhotonSettings": {"region": "eu", "allowBackgroundConnection": true, "backgroundTimeout": 90}})"));

    const BonusAmounts& amounts = GameData::BonusAmountsData();
    // The row for group 1 sets two dividers, 4 and 2. A combination it does not name, and group 2,
    // which has no row, give 1 and so leave an amount undivided.
    EXPECT_EQ(amounts.GetDividerValue(1, BonusType::Silver, true, false), 4);
    EXPECT_EQ(amounts.GetDividerValue(1, BonusType::Experience, false, false), 2);
    EXPECT_EQ(amounts.GetDividerValue(1, BonusType::Experience, false, true), 1);
    EXPECT_EQ(amounts.GetDividerValue(2, BonusType::Silver, true, false), 1);

    const int grenade = GameData::MiscBattleItemID().At(GameData::MiscGameItem::Grenade);
    EXPECT_EQ(GameData::consumableInfos.At(grenade)->templateName, "Grenade");
    EXPECT_TRUE(ProfileInfo::Instance()->fromSpecialCountry);
    // The realtime settings are filled by the same load: the region, and the background timeout of
    // 90 as the keep-alive time.
    EXPECT_EQ(Realtime::Settings().fixedRegion, "eu");
    EXPECT_EQ(Realtime::Settings().keepAliveSeconds, 90);
}

} // namespace
