/*
 * Runs the social settings, group, chat and award code with scripted networks and JSON answers,
 * and judges it by events, static state and log counts. The tests that need a player or a server
 * hold a ConnectedGame, whose log keeps growing, so they compare running totals or differences.
 * Networks here do nothing by themselves: a test sets their state and then raises LoginSucceed,
 * LogoutSucceed or GroupJoined in the network's place. The model tests at the end build their
 * objects straight from parsed records.
 */
#include "engine/inject/Container.h"
#include "engine/inject/Contexts.h"
#include "engine/value/Json.h"
#include "game/core/json/JsonPrefs.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/social/SocialSettings.h"
#include "game/social/clans/Clan.h"
#include "game/social/models/Room.h"
#include "game/social/models/WeeklyAward.h"
#include "game/social/networks/SocialNetworkGroup.h"
#include "game/startup/GameData.h"
#include "support/ConnectedGame.h"

#include <gtest/gtest.h>

namespace {

using namespace Tanks::Models;

constexpr const char* SETTLED = "[Social] Send AfterWebPlatformDefined";

TEST(SocialSettings, WithoutNetworksTheIdentityIsSettledAtOnceAndActivityIsRecordedOnce)
{
    ConnectedGame game;
    const auto settings = SceneObject::Create("SocialSettings")->Add<SocialSettings>();
    RunFrames(2);
    EXPECT_EQ(game.log.Count(SETTLED), 1);

    // The three reports are made with no frame between them, and the log ends with two entries for
    // the request path, not three.
    for (const char* action : {"joined", "Joined", "joined"})
        settings->ReportSocialActivity(action);
    // Waits for the profile's own list to fill, so the counts below are not read from an
    // unfinished exchange.
    ASSERT_TRUE(RunUntil([] { return !ProfileInfo::Instance()->socialActivity.empty(); }));
    EXPECT_EQ(game.log.Count("/player/socialActivity"), 2);
    EXPECT_FALSE(game.log.Has("vkontakte"));
}

/// A network whose user and answers the test sets.
class ScriptedNetwork : public Component, public ISocialService {
public:
    // Read at the time of the call, so a test can change the answer between two frames.
    bool IsLoggedIn() const override { return loggedIn; }
    bool IsInitialized() const override { return true; }
    SocialPlatform Platform() const override { return SocialPlatform::Vkontakte; }
    std::optional<SocialNetworkInfo> GetSocialNetworkInfo() const override { return info; }

    // Does nothing: a login happens in a test when it raises LoginSucceed itself.
    void Login() override {}
    void Logout() override {}
    std::shared_ptr<Tanks::Models::Player> Player() const override { return nullptr; }
    std::string Uid() const override { return "vk-1"; }
    std::string AvatarUrl() const override { return ""; }
    // The key names the network and the value is the same id that Uid() gives.
    OrderedMap<std::string, std::string> GetAuthParams() const override { return {{"vkontakte", "vk-1"}}; }

    void ShowPayment(const std::string&) override {}
    SocialPrice GetPriceById(const std::string&) const override { return {1, SocialCurrency::Dollar}; }
    std::string GetPriceStringById(const std::string&) const override { return ""; }

    void PostNewLevelToWall() override {}
    void Post(const std::string&, const std::shared_ptr<Texture>&, Delegate<bool>) override {}
    void PostAchievement(AchievementsIds::Id, const std::string&) override {}
    void InviteFriend() override {}

    std::vector<std::string> GetFriendsAppUsersIds() const override { return {}; }
    void UpdateSocialActivity() override {}
    void JoinGroup(const std::string&) override {}
    std::vector<std::shared_ptr<SocialNetworkGroup>> AllSocialGroups() const override { return {}; }

    bool loggedIn = false;
    // Empty stands for a network that does not say which one it is.
    std::optional<SocialNetworkInfo> info;
};

// What decides is whether the network gives its info, not whether it reports itself logged in: the
// second case has loggedIn false and is taken, the first has it true and is not.
TEST(SocialSettings, ALoginThatNamesItsNetworkBecomesThePlayersIdentity)
{
    const SocialNetworkInfo vk{SocialPlatform::Vkontakte, "VK", "vk"};
    // The platform is the process's: each case starts logged out, whatever an earlier case or test left.
    const struct {
        const char* why;
        bool loggedIn;
        std::optional<SocialNetworkInfo> info;
        bool taken;
    } cases[] = {
        {"the network does not say which it is", true, std::nullopt, false},
        {"a web page service never reports itself logged in", false, vk, true},
        {"a signed-in user of a known network", true, vk, true},
    };
    const ConnectedGame game;
    // One game and one log serve the three cases, so the settled line is expected 1, 2 and then 3
    // times.
    int settled = 0;
    for (const auto& [why, loggedIn, info, taken] : cases) {
        const Ref<SceneObject> object = SceneObject::Create("SocialSettings");
        // The network goes on the object first and is already there when the settings are added.
        const auto network = object->Add<ScriptedNetwork>();
        const auto settings = object->Add<SocialSettings>();
        int logins = 0;
        settings->LoginSucceed += {settings, [&] { ++logins; }};
        RunFrames(2);
        // Raised by hand, because Logout() of the scripted network is empty and would tell the
        // settings nothing.
        network->LogoutSucceed();
        ASSERT_FALSE(SocialSettings::IsLoggedIn()) << why;

        // Both answers have to be in place before LoginSucceed is raised, since the checks right
        // after it run without another frame.
        network->loggedIn = loggedIn;
        network->info = info;
        network->LoginSucceed(network);
        EXPECT_EQ(SocialSettings::GetSocialService().Get() == network.Get(), taken) << why;
        EXPECT_EQ(SocialSettings::IsLoggedIn(), taken) << why;
        EXPECT_EQ(logins, taken ? 1 : 0) << why;
        // Taken or not, the start no longer waits for this login.
        EXPECT_EQ(game.log.Count(SETTLED), ++settled) << why;
        object->Destroy();
        RunFrames(1);
    }
    // Comes from the first case alone; the other two name their network.
    EXPECT_EQ(game.log.Count("logged in without saying which network it is"), 1);
}

// Join is called twice with no confirmation between, then the network confirms twice. The group
// must raise Joined for the first confirmation of its own id and stay quiet for the second.
TEST(SocialNetworkGroup, AJoinAfterARefusalCountsOnce)
{
    const ConnectedGame game;
    // Declared before the group, which is given its address, so it is destroyed after the group.
    SocialService network;
    SocialNetworkGroup group({"5", "Veterans"}, false, &network);
    int joins = 0;
    group.Joined += {&group, [&] { ++joins; }};
    group.Join();
    group.Join();

    // Another group's id on the same network: it must not make this one a member.
    network.GroupJoined("6");
    EXPECT_FALSE(group.IsMember());
    network.GroupJoined("5");
    network.GroupJoined("5");
    EXPECT_EQ(joins, 1);
}

// The VK group is reported unless the profile already lists the action, the Facebook group is
// reported regardless, and a group that is neither, such as 33, is not reported.
TEST(SocialNetworkGroup, JoiningTheVkGroupIsReportedOnceAndTheFbGroupEveryTime)
{
    const ConnectedGame game;
    SceneObject::Create("SocialSettings")->Add<SocialSettings>();
    // Makes 11 the Facebook group and 22 the VK group for the table below.
    GameData::socialGroups = Json::Parse(R"({"fb": "11", "vk": "22"})")->SharedDictionary();
    const struct {
        const char* group;
        bool reportedBefore;
        bool reported;
    } cases[] = {
        {"11", false, true}, {"11", true, true}, {"22", false, true}, {"22", true, false}, {"33", false, false},
    };
    SocialService network;
    for (const auto& [id, reportedBefore, reported] : cases) {
        // The flag serves as the element count: false leaves the list empty, true leaves one
        // joined entry.
        ProfileInfo::Instance()->socialActivity.assign(reportedBefore, SocialAction::joined);
        const int before = game.log.Count("/player/socialActivity");
        SocialNetworkGroup group({id, "Veterans"}, false, &network);
        group.Join();
        network.GroupJoined(id);
        // Gives a report time to reach the log, and in the cases that expect none, time for a
        // wrong one to show up.
        RunSeconds(1);
        EXPECT_EQ(game.log.Count("/player/socialActivity") - before, reported ? 1 : 0)
            << id << (reportedBefore ? ", reported before" : "");
    }
}

TEST(ChatModels, AFriendsRoomPreviewsTheLastMessageOfEachAcceptedFriend)
{
    const ConnectedGame game;
    SceneObject::Create("SocialSettings")->Add<SocialSettings>();
    ProfileInfo& profile = *ProfileInfo::Instance();
    // Makes senderId 1 in the answer the player himself.
    profile.profileId = 1;
    FriendsDictionary list;
    // Friend 2 is accepted and friend 3, with status 0, is not, so a single preview is expected.
    for (const char* json : {R"({"id": 2, "status": 1, "mail": "m2", "vkontakte": "v2", "clan": {"name": "Owls"}})",
                             R"({"id": 3, "status": 0})"}) {
        const auto entry = std::make_shared<ScoresFriend>(JsonPrefs::FromJson(json));
        list.Set(entry->id, entry);
    }
    // Messages are keyed by the friend's id and listed newest first.
    const Value answer = *Json::Parse(R"({"requests": [{"id": 9}], "messages": {"2": {"id": 2, "messages": [
        {"senderId": 1, "message": "newest", "createTime": 20}, {"senderId": 2, "message": "oldest"}]}}})");

    const FriendsRoom previews(answer, profile, &list);
    ASSERT_EQ(previews.messages.size(), 1u);
    EXPECT_EQ(previews.messages[0].content, "newest");
    // The preview belongs to the friend even though the player, senderId 1, wrote the line. His
    // record has both a mail and a vkontakte id, and the vkontakte one wins although mail stands
    // first.
    EXPECT_EQ(previews.messages[0].sender->social->uid, "v2");
    EXPECT_EQ(previews.messages[0].sender->clan->name, "Owls");
    EXPECT_EQ(previews.addAsFriendRequests.at(0).sender->id, 9);

    const FriendRoom talk(answer, profile, &list);
    EXPECT_EQ(talk.friendId, 2);
    // The conversation turns the order round: the oldest line, from friend 2, comes first. Its
    // sender is the very object from the list, not an equal one.
    EXPECT_EQ(talk.messages.at(0).sender, list.At(2));
    EXPECT_EQ(talk.messages.at(1).sender->id, 1);
    // Without a friends list the request from player 9 is left out as well.
    EXPECT_TRUE(FriendsRoom(answer, profile, nullptr).addAsFriendRequests.empty());
}

TEST(SocialModels, APlayerHasTheFirstSocialIdOfHisRecordAndIsOnlineForFiveMinutes)
{
    // Whole seconds, so that the offsets put the records on both sides of the limit: active 299
    // seconds ago is online, 300 seconds ago is not.
    const std::int64_t now = RoundToLong(GameData::CorrectedCurrentTimeStamp());
    const struct {
        std::string json;
        std::optional<SocialPlatform> platform;
        bool online;
    } cases[] = {
        {R"({"vkontakte": "", "odnoklassniki": "123", "lastActiveTime": 0})", SocialPlatform::Odnoklassniki, false},
        {fmt::format(R"({{"mail": "m1", "lastActiveTime": {}}})", now - 299), SocialPlatform::Mail, true},
        {fmt::format(R"({{"lastActiveTime": {}}})", now - 300), std::nullopt, false},
    };
    for (const auto& [json, platform, online] : cases) {
        const Player player(JsonPrefs::FromJson(json));
        // Turns a missing social record into an empty optional, so both outcomes fit one
        // comparison.
        EXPECT_EQ(player.social ? std::optional(player.social->platform) : std::nullopt, platform) << json;
        EXPECT_EQ(player.IsOnline(), online) << json;
    }
    EXPECT_EQ(Player(JsonPrefs::FromJson(R"({"odnoklassniki": "123"})")).social->uid, "123");
}

TEST(SocialModels, AChatHasTheRoomsOfItsAnswerAndAnAwardNeedsAPlaceAndAPrice)
{
    const Chat chat(*Json::Parse(R"({"ban": 5, "messages": {"clan": {"name": "Owls"}, "city": 3}})"));
    // A room needs a record: "clan" has one, while "city" holds the number 3 and gives no room.
    EXPECT_EQ(chat.rooms.Keys(), std::vector{ChatRoom::Clan});
    EXPECT_EQ(chat.ban, 5);

    // The place is checked before the price, since the first record lacks both and the error names
    // the place. A price without a currency counts as no price.
    const struct {
        const char* json;
        const char* error;
    } awards[] = {
        {R"({"place": 0})", "place: Cannot be zero or negative!"},
        {R"({"place": 1})", "price: Cannot be null!"},
        {R"({"place": 1, "price": {"value": 3}})", "price: Cannot be null!"},
    };
    for (const auto& [json, error] : awards) {
        try {
            // Building the award is the whole test; the variable is not read afterwards.
            [[maybe_unused]] const WeeklyAward award(WeeklyAwardsArea::World, *Json::Parse(json));
            ADD_FAILURE() << json;
        } catch (const std::invalid_argument& failure) {
            EXPECT_STREQ(failure.what(), error) << json;
        }
    }
    // The counterpart to the refusals: a positive place and a full price are accepted and the
    // value 3 comes through.
    EXPECT_EQ(
        WeeklyAward(WeeklyAwardsArea::Clans, *Json::Parse(R"({"place": 2, "price": {"currency": "gold", "value": 3}})"))
            .award.value,
        3);
}

} // namespace
