#include "engine/inject/Container.h"
#include "engine/inject/Contexts.h"
#include "engine/value/Json.h"
#include "game/core/json/JsonPrefs.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/social/SocialSettings.h"
#include "game/social/clans/Clan.h"
#include "game/social/models/Room.h"
#include "game/social/networks/SocialNetworkGroup.h"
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

    for (const char* action : {"joined", "Joined", "joined"})
        settings->ReportSocialActivity(action);
    ASSERT_TRUE(RunUntil([] { return !ProfileInfo::Instance()->socialActivity.empty(); }));
    EXPECT_EQ(game.log.Count("/player/socialActivity"), 2);
    EXPECT_FALSE(game.log.Has("vkontakte"));
}

TEST(SocialNetworkGroup, AJoinAfterARefusalCountsOnce)
{
    const ConnectedGame game;
    SocialService network;
    SocialNetworkGroup group({"5", "Veterans"}, false, &network);
    int joins = 0;
    group.Joined += {&group, [&] { ++joins; }};
    group.Join();
    group.Join();

    network.GroupJoined("6");
    EXPECT_FALSE(group.IsMember());
    network.GroupJoined("5");
    network.GroupJoined("5");
    EXPECT_EQ(joins, 1);
}

TEST(ChatModels, AFriendsRoomPreviewsTheLastMessageOfEachAcceptedFriend)
{
    const ConnectedGame game;
    SceneObject::Create("SocialSettings")->Add<SocialSettings>();
    ProfileInfo& profile = *ProfileInfo::Instance();
    profile.profileId = 1;
    FriendsDictionary list;
    for (const char* json : {R"({"id": 2, "status": 1, "mail": "m2", "vkontakte": "v2", "clan": {"name": "Owls"}})",
                             R"({"id": 3, "status": 0})"}) {
        const auto entry = std::make_shared<ScoresFriend>(JsonPrefs::FromJson(json));
        list.Set(entry->id, entry);
    }
    const Value answer = *Json::Parse(R"({"requests": [{"id": 9}], "messages": {"2": {"id": 2, "messages": [
        {"senderId": 1, "message": "newest", "createTime": 20}, {"senderId": 2, "message": "oldest"}]}}})");

    const FriendsRoom previews(answer, profile, &list);
    ASSERT_EQ(previews.messages.size(), 1u);
    EXPECT_EQ(previews.messages[0].content, "newest");
    EXPECT_EQ(previews.messages[0].sender->social->uid, "v2");
    EXPECT_EQ(previews.messages[0].sender->clan->name, "Owls");
    EXPECT_EQ(previews.addAsFriendRequests.at(0).sender->id, 9);

    const FriendRoom talk(answer, profile, &list);
    EXPECT_EQ(talk.friendId, 2);
    EXPECT_EQ(talk.messages.at(0).sender, list.At(2));
    EXPECT_EQ(talk.messages.at(1).sender->id, 1);
    EXPECT_TRUE(FriendsRoom(answer, profile, nullptr).addAsFriendRequests.empty());
}

} // namespace
