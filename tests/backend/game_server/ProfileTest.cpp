/*
 * Checks how a player's profile is loaded, changed by requests, sent to the client and stored as
 * JSON text in a database row. One fixture goes through the HTTP routes of a running backend; the
 * other runs handlers directly on a Profile, commits them and returns the answer, at times that
 * the test picks. Both keep one player and one database through a test, so each request builds on
 * what the earlier ones stored. The later tests compare the stored text itself, along with the
 * results worked out from it that are kept in a column beside it.
 */
#include "backend/game_server/Profile.h"

#include "backend/game_server/Database.h"
#include "backend/game_server/Routes.h"
#include "engine/value/Json.h"
#include "support/TestBackend.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

Value Parsed(std::string_view json)
{
    return Json::Parse(json).value();
}

struct StoredProfile : testing::Test {
    // The last timestamp tells which stored state the client's copy comes from. If it matches, the
    // save is taken and answered with a bare status; if not, the whole profile comes back.
    Value Save(std::string_view data, int64_t timestamp, int64_t lastTimestamp)
    {
        return server.Post(
            player, "/player/save",
            WebForm().Add("data", std::string(data)).Add("timestamp", timestamp).Add("lastTimestamp", lastTimestamp));
    }
    // A last timestamp of 0 turns the save into a fetch: the Invert sent along is not stored, so
    // this can be called between saves without disturbing what they wrote.
    Value Load() { return Save(R"({"Invert": true})", 5, 0)["profile"]; }
    Value Rename(std::string name)
    {
        return server.Post(player, "/player/changeNickName", WebForm().Add("nick", name));
    }

    // Twelve gold against a price of 10 pays for one change of name and leaves 2, too little for
    // another.
    TestBackend server{R"({"server": {"newProfile": {"Gold": 12}, "flashSale": null},
                           "options": {"GameData": {"changeNickPrice": {"currency": "gold", "value": 10}}}})"};
    // Has to stay below the server: members are initialised in order of declaration, and the
    // player is made by the server.
    TestBackend::Player player = server.NewPlayer();
};

TEST_F(StoredProfile, TheFirstSaveOfARunOnlyFetchesTheProfile)
{
    const Value profile = Load();
    EXPECT_EQ(profile["playerId"], player.id);
    // The timestamp is not the 5 that was sent with the fetch.
    EXPECT_GT(profile["timestamp"].AsLong(), 5);
    EXPECT_EQ(profile["data"]["Silver"], 5000);
    EXPECT_EQ(profile["data"]["Tanks"]["1"]["tankId"], 1);
    EXPECT_EQ(profile["data"]["DoubleExpTanks"], Parsed("[1]"));
    // A second fetch would show the Invert of the first, had that been stored.
    EXPECT_FALSE(Load()["data"].Has("Invert"));
}

TEST_F(StoredProfile, ASaveStoresOnlyWhatTheClientOwns)
{
    // Gold, Fuel and Experience are not the client's to set and are dropped without an error;
    // Invert and CompletedTutorials are taken.
    const Value answer = Save(R"({"Gold": 999, "Fuel": 3, "Experience": 999, "Invert": true,
                                  "CompletedTutorials": {"battleTutorial": true, "enterName": false}})",
                              100, Load()["timestamp"].AsLong());
    EXPECT_EQ(answer, Parsed(R"({"status": 1})"));
    // The last timestamp equals that of the save before, so the copy counts as current. The
    // tutorial sent as false must stay true, as the profile fetched below shows.
    EXPECT_FALSE(Save(R"({"CompletedTutorials": {"battleTutorial": false}})", 100, 100).Has("profile"));

    // 99 is one short of the stored 100, which is enough to make the copy outdated.
    const Value profile = Save("{}", 200, 99)["profile"];
    EXPECT_EQ(profile["timestamp"], 200) << "a save from an outdated copy gets the whole profile";
    EXPECT_EQ(profile["data"]["Gold"], 12);
    EXPECT_EQ(profile["data"]["Fuel"].AsDouble(), 10);
    EXPECT_EQ(profile["data"]["Experience"], 0);
    EXPECT_EQ(profile["data"]["Invert"], true);
    EXPECT_EQ(profile["data"]["CompletedTutorials"], Parsed(R"({"battleTutorial": true, "enterName": false})"));
}

TEST_F(StoredProfile, ASaveIsCheckedWholeThoughOnlyTheClientsShareIsRead)
{
    const int64_t loaded = Load()["timestamp"].AsLong();
    // Three hundred lists within one another, well-formed but past the depth that is accepted.
    const std::string tooDeep = R"({"Invert": 8, "Tanks": )" + std::string(300, '[') + std::string(300, ']') + "}";
    // The cases run in order on one profile: accepted saves leave Invert at 1, 3 and then 4, and
    // every refused one after them must leave that 4 alone. The brackets inside strings in the
    // first case must not be taken for the end of the skipped member.
    const struct {
        const char* why;
        std::string save;
        int status;
        int invert;
    } cases[] = {
        {"what the client does not own is skipped", R"({"Tanks": {"1": [{"}": "]"}]}, "Invert": 1, "Gold": 9})", 1, 1},
        {"of equal keys the last holds", R"({"Invert": 2, "Gold": 9, "Invert": 3})", 1, 3},
        {"an escaped key is the key that it spells", R"({"\u0049nvert": 4})", 1, 4},
        {"damage anywhere refuses the save", R"({"Invert": 5, "Tanks": [1,}})", 0, 4},
        {"as a text that is not UTF-8 does", "{\"Invert\": 6, \"NickName\": \"\xC3\"}", 0, 4},
        {"and a number out of range", R"({"Invert": 7, "Experience": 1e999})", 0, 4},
        {"and nesting too deep", tooDeep, 0, 4},
        {"and a list", "[9]", 0, 4},
    };
    for (const auto& [why, save, status, invert] : cases) {
        // The same timestamp is sent as new and as last, so no case makes the next one outdated.
        EXPECT_EQ(Save(save, loaded, loaded)["status"], status) << why;
        const Value data = Load()["data"];
        EXPECT_EQ(data["Invert"], invert) << why;
        EXPECT_EQ(data["Gold"], 12) << why;
    }
}

TEST_F(StoredProfile, ARequestThatChangesNothingOfItWritesItNot)
{
    const int64_t loaded = Load()["timestamp"].AsLong();
    // Triggers on the server's own database file log each insert and update of a profile, even one
    // that writes the same values again. They are set up after the load, so earlier writes are not
    // counted.
    backend::Database(server.DatabaseFile())
        .RunScript("CREATE TABLE profile_writes (player INTEGER); CREATE TRIGGER profile_written AFTER INSERT ON "
                   "profiles BEGIN INSERT INTO profile_writes VALUES (new.player); END; CREATE TRIGGER "
                   "profile_rewritten AFTER UPDATE ON profiles BEGIN INSERT INTO profile_writes VALUES (new.player); "
                   "END");
    const auto writes = [&] {
        return backend::Database(server.DatabaseFile()).Row("SELECT COUNT(*) FROM profile_writes")->Int(0);
    };
    Save(R"({"Invert": true})", loaded, loaded);
    EXPECT_EQ(writes(), 1);
    // Neither a request to another route nor the same save repeated may add to the count.
    server.Post(player, "/tournament/info");
    Save(R"({"Invert": true})", loaded, loaded);
    EXPECT_EQ(writes(), 1) << "nothing changed";
    EXPECT_EQ(Load()["data"]["Invert"], true);
}

TEST_F(StoredProfile, OnlyTheFirstNameIsFree)
{
    // Unfit are names that are empty or blank, have 15 characters, break the line, or hold
    // invisible or direction-changing characters.
    for (const char* unfit :
         {"", "   ", "FifteenLetters!", "Line\nbreak", "\uFEFF", "\u200B\u2060", "\u202EdlroW", "Wren\u2066"})
        EXPECT_EQ(Rename(unfit)["error"], 1001) << unfit;

    // Length is counted in characters: twelve Cyrillic letters and two digits make 14, though they
    // take 26 bytes in UTF-8. No Gold among the changes shows that the refusals before did not use
    // up the free name.
    EXPECT_EQ(Rename("Четырнадцать14")["profileChanges"],
              Parsed(R"({"NickName": "Четырнадцать14", "NickEntered": true})"));
    // The second name costs 10 of the 12 gold. The third finds 2 and is refused, leaving the
    // second in place.
    EXPECT_EQ(Rename("Second")["profileChanges"]["Gold"], 2);
    EXPECT_EQ(Rename("Third"), Parsed(R"({"status": 0, "error": 3000})"));
    EXPECT_EQ(Load()["data"]["NickName"], "Second");
}

/// Handlers of the test's own, at times of its own.
struct ProfileRules : testing::Test {
    // Exactly 20000 days of 86400 seconds since 1970, so an offset of 86400 is the next midnight
    // in UTC.
    static constexpr int64_t MIDNIGHT = 1'728'000'000;

    // The tables must exist before the first request, which opens the session and sends the whole
    // profile; the requests of the tests then answer with changes.
    ProfileRules()
    {
        backend::Routes::OfAllAreas().CreateTables(db);
        Handle(0, "/player/save", [](backend::Profile& player) { player.SendWhole(); });
    }

    // Runs a handler as one request at the given number of seconds after MIDNIGHT. The commit has
    // to follow the handler, since it stores the changes and completes the answer returned here.
    Value Handle(int64_t seconds, std::string path, const std::function<void(backend::Profile&)>& handler)
    {
        // Opened once and kept, so that all requests of a test reach the same player.
        if (!session)
            session = backend::Sessions::Open(db, "", MIDNIGHT, "127.0.0.1").session;
        backend::Call call{std::move(path), {}, session, db, document, MIDNIGHT + seconds, Value::NewDictionary()};
        handler(call.Player());
        call.Player().Commit();
        return call.answer;
    }

    ::TemporaryFolder folder;
    // Declared after the folder and therefore destroyed before it, so the database is closed while
    // its folder is still there.
    backend::Database db{folder / "server.sqlite"};
    std::optional<backend::Session> session;
    Value document = Parsed(R"({"options": {"HangarController": {"refuellingTime": 100}}, "server": {"newProfile": {
        "Gold": 1, "Silver": 2, "Fuel": 10, "MaxFuel": 10, "Tanks": {"1": {}}, "Quests": []}}})");
};

TEST_F(ProfileRules, FuelComesBackByTheClockUpToTheSizeOfTheTank)
{
    const Value burnt = Handle(0, "/battle/events", [](auto& player) { player.AddFuel(-4); })["profileChanges"];
    EXPECT_EQ(burnt, Parsed(R"({"Fuel": 6.0, "LastVisit": 1696464000})"));
    // One unit of fuel returns in 100 seconds: 6 and the 1.5 of 150 seconds make 7.5, and the
    // added 1 gives 8.5.
    EXPECT_EQ(Handle(150, "/shop", [](auto& player) { player.AddFuel(1); })["profileChanges"],
              Parsed(R"({"Fuel": 8.5})"));

    EXPECT_EQ(Handle(150, "/shop",
                     [](auto& player) { player.Set("VipExpiration", MIDNIGHT + 9000); })["profileChanges"]["MaxFuel"],
              12);
    // The 7850 seconds since would bring 78.5, so the fuel stops at the 12 that VIP allows.
    Handle(8000, "/", [](auto& player) { EXPECT_EQ(player.Fuel(), 12); });
    // At the very second of its expiry VIP no longer holds, and fuel above the smaller tank is cut
    // to 10.
    EXPECT_EQ(Handle(9000, "/", [](auto&) {})["profileChanges"], Parsed(R"({"Fuel": 10.0, "MaxFuel": 10})"));
}

TEST_F(ProfileRules, ANewDayDoublesTheExperienceOfEveryUnit)
{
    Handle(1, "/", [](auto& player) { player.AddUnit(2); });
    // The last second of the day still belongs to it and changes nothing.
    EXPECT_FALSE(Handle(86'399, "/", [](auto&) {}).Has("profileChanges"));
    // The following midnight is MIDNIGHT plus two days, 172800 seconds.
    EXPECT_EQ(Handle(86'400, "/", [](auto&) {})["profileChanges"],
              Parsed(R"({"DoubleExpTanks": [1, 2], "NextDayServerTime": 1728172800})"));
}

TEST_F(ProfileRules, ChangesComeWithWhatTheClientNeedsBesideThem)
{
    // Gold and Silver did not change, but go along with the consumables.
    EXPECT_EQ(Handle(0, "/", [](auto& player) { player.AddConsumables(7, 3); })["profileChanges"],
              Parsed(R"({"Consumables": {"7": {"id": 7, "count": 3}}, "Gold": 1, "Silver": 2})"));
    Handle(0, "/", [](auto& player) { player.Edit("FlashSale").Set("id", 4); });
    // Setting DailyTasks alone brings Quests and FlashSale along, the latter as an earlier request
    // stored it.
    EXPECT_EQ(Handle(0, "/", [](auto& player) { player.Set("DailyTasks", 1); })["profileChanges"],
              Parsed(R"({"DailyTasks": 1, "Quests": [], "FlashSale": {"id": 4}})"));
}

TEST_F(ProfileRules, WhatChangesCannotCarryComesWithTheNextSave)
{
    // A save that brings nothing and is up to date by its equal timestamps, so a whole profile in
    // its answer has another cause.
    const auto save = [](backend::Profile& player) { player.TakeSave(Value(), 1'696'464'000, 1'696'464'000); };
    // ClanInfo yields an empty answer, is owed to the client, and goes out once with the next
    // save.
    EXPECT_EQ(Handle(0, "/", [](auto& player) { player.Set("ClanInfo", 5); }).Count(), 0);
    EXPECT_EQ(Handle(0, "/player/save", save)["profile"]["data"]["ClanInfo"], 5);
    EXPECT_FALSE(Handle(0, "/player/save", save).Has("profile"));
}

TEST_F(ProfileRules, WhatNoRequestChangesIsStoredAsItStandsAndAllElseAsItIsNow)
{
    Handle(0, "/", [](auto&) {});
    const auto storedData = [&] { return db.Row("SELECT data FROM profiles")->Text(0); };
    // The row as the server writes it; the expected texts below are this one without its closing
    // brace, plus the planted members.
    const std::string canonical = storedData();
    ASSERT_EQ(canonical.back(), '}');
    // Planted members: Kept has spaces that the server would not write, Shared gets edited, Broken
    // is no JSON, and Plain gets replaced.
    db.Run("UPDATE profiles SET data = ?",
           canonical.substr(0, canonical.size() - 1) +
               R"(,"Kept": {"b": [1, 2]},"Shared":{"list":[1]},"Broken":tru,"Plain":1})");

    // Editing one member must copy the others by their text: Kept keeps its inner spaces, and
    // Broken goes through unread.
    Handle(1, "/", [](auto& player) { player.Edit("Shared").At("list").Add(2); });
    EXPECT_EQ(storedData(), canonical.substr(0, canonical.size() - 1) +
                                R"(,"Kept":{"b": [1, 2]},"Shared":{"list":[1,2]},"Broken":tru,"Plain":1})");

    const auto read = [](std::string key) { return [key](auto& player) { player.Get(key); }; };
    // Damage is reported when the member itself is read, not when the profile is loaded.
    EXPECT_THROW(Handle(2, "/", read("Broken")), backend::DamagedDatabase);
    Handle(3, "/", [](auto& player) { player.Set("Plain", 2); });
    Handle(4, "/", read("Kept"));
    EXPECT_EQ(storedData(), canonical.substr(0, canonical.size() - 1) +
                                R"(,"Kept":{"b": [1, 2]},"Shared":{"list":[1,2]},"Broken":tru,"Plain":2})")
        << "a member that is only read is no change";
    // Asking to edit counts as a change even if nothing is altered, so the text loses its spaces.
    Handle(5, "/", [](auto& player) { player.Edit("Kept"); });
    EXPECT_EQ(storedData(), canonical.substr(0, canonical.size() - 1) +
                                R"(,"Kept":{"b":[1,2]},"Shared":{"list":[1,2]},"Broken":tru,"Plain":2})")
        << "a member that is edited is written anew";

    // What a member held is not read to put another value in its place.
    Handle(6, "/", [](auto& player) { player.Set("Broken", true); });
    EXPECT_EQ(storedData(), canonical.substr(0, canonical.size() - 1) +
                                R"(,"Kept":{"b":[1,2]},"Shared":{"list":[1,2]},"Broken":true,"Plain":2})");
    // Nor what a save puts in place of its own.
    db.Run(R"(UPDATE profiles SET data = replace(data, '"Plain":2', '"Invert":tru'))");
    Handle(7, "/player/save",
           [](auto& player) { player.TakeSave(Parsed(R"({"Invert": false})"), 1'696'464'000, 1'696'464'000); });
    EXPECT_EQ(storedData(), canonical.substr(0, canonical.size() - 1) +
                                R"(,"Kept":{"b":[1,2]},"Shared":{"list":[1,2]},"Broken":true,"Invert":false})");
}

TEST_F(ProfileRules, WhenTheUnitsFallDueIsStoredForTheTextThatItWasWorkedOutFrom)
{
    // Results worked out from a member are kept under its name, a line break and what was asked,
    // with the result first in a list.
    const auto reckoned = [&] { return Parsed(db.Row("SELECT reckoned FROM profiles")->Text(0)); };
    Handle(1, "/", [](auto& player) { player.AddFuel(-1); });
    ASSERT_EQ(reckoned().Count(), 2);
    EXPECT_TRUE(reckoned()["Tanks\nfirst due"][0].IsNull()) << "nothing of the units ever falls due";
    EXPECT_EQ(reckoned()["Tanks\nowns 6"][0].AsDouble(), 0) << "nor has he the unit with the large tank";
    // Forces a write of the row without touching the units.
    Handle(2, "/", [](auto& player) { player.AddExperience(1); });
    EXPECT_EQ(reckoned().Count(), 2) << "kept through a write that leaves the units as they are";

    // A module on its way, written behind the server's back: what was stored no longer holds for the units.
    db.Run(R"(UPDATE profiles SET data = json_set(data, '$.Tanks."1".awaitedModule', 'Armor',
                                                  '$.Tanks."1".moduleReadyTime', 5))");
    // A request that does nothing itself must still notice the changed text and fit the module.
    Handle(3, "/", [](auto&) {});
    Value units;
    Handle(4, "/", [&](auto& player) { units = player.Get("Tanks"); });
    EXPECT_EQ(units["1"]["awaitedModule"], "None");
    EXPECT_EQ(units["1"]["moduleLevels"]["Armor"], 1);
}

TEST_F(ProfileRules, TheSizeOfTheTankHoldsForTheUnitsAsTheyAreStoredAndAsARequestChangesThem)
{
    // Each request writes the row, and so what it worked out from the units, for the next to find.
    int64_t second = 0;
    // Asks for the size, then adds experience so that the row is written and the result stored
    // with it.
    const auto maxFuel = [&] {
        int size = 0;
        Handle(++second, "/", [&](backend::Profile& player) {
            size = player.MaxFuel();
            player.AddExperience(1);
        });
        return size;
    };
    Handle(++second, "/", [](auto& player) { player.Set("Tanks", Parsed(R"({"1": {}})")); });
    // The exact text of the units in the row, which the next replacement has to find.
    std::string units = R"("Tanks":{"1":{}})";
    const struct {
        std::string_view stored;
        int size;
        const char* why;
    } cases[] = {
        {R"({"1":{},"6":{}})", 12, "the unit with the large tank"},
        {R"({"1":{}})", 10, "none"},
        {R"({"1":{},"\u0036":{}})", 12, "its id written with an escape"},
        {R"({"6":{},"1":{},"6":null})", 10, "of an id given twice the last holds"},
        {R"({"6":null,"6":{"tankId":6}})", 12, "the same, the other way round"},
        {R"({"1":{},"6":null})", 10, "a unit of null is none"},
    };
    for (const auto& [stored, size, why] : cases) {
        // The braces are fmt's placeholder, not an empty object.
        const std::string now = fmt::format(R"("Tanks":{})", stored);
        ASSERT_EQ(db.Run("UPDATE profiles SET data = replace(data, ?, ?)", units, now), 1);
        units = now;
        EXPECT_EQ(maxFuel(), size) << why;
        EXPECT_EQ(Parsed(db.Row("SELECT reckoned FROM profiles")->Text(0))["Tanks\nowns 6"][0].AsDouble(),
                  size == 12 ? 1 : 0)
            << why;
        // The first call met changed units and had to work the size out; this one finds the result
        // that it stored.
        EXPECT_EQ(maxFuel(), size) << why << ", as the row stores it";
        // Working out the size must not rewrite the units, not even those with doubled or escaped
        // keys.
        EXPECT_NE(db.Row("SELECT instr(data, ?) FROM profiles", units)->Int(0), 0) << why << ": the units as they were";
    }

    db.Run("UPDATE profiles SET data = replace(data, ?, ?)", units, R"("Tanks":{"1":{}})");
    // The new size holds within the request that adds the unit, before anything is stored.
    EXPECT_EQ(Handle(++second, "/", [](auto& player) { player.AddUnit(6); })["profileChanges"]["MaxFuel"], 12);
    EXPECT_EQ(maxFuel(), 12) << "worked out again for the units that the purchase wrote";
    EXPECT_EQ(
        Handle(++second, "/", [](auto& player) { player.Edit("Tanks").Remove("6"); })["profileChanges"]["MaxFuel"], 10);
    EXPECT_EQ(maxFuel(), 10);
}

} // namespace
