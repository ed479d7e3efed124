#include "backend/game_server/Database.h"
#include "engine/scene/Time.h"
#include "engine/value/Json.h"
#include "support/TestBackend.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr const char* JPEG = "\xFF\xD8\xFF\xE0 a picture";

/// The built-in server shares the game's fixed-step clock.
void PassTime(TestBackend& backend, double seconds)
{
    Time::SetNextFrameLength(seconds);
    Fetch(WebRequest::Get(backend.Url("/vk/login/accounts")));
}

class VkNetworkTest : public testing::Test {
protected:
    /// A token of the seeded account, as the local login panel has one issued.
    std::string TokenOf(int64_t user, int64_t lifetime = 3600)
    {
        const WebForm form = WebForm().Add("user_id", user).Add("scope", "WALL,GROUPS").Add("lifetime", lifetime);
        return Json::Parse(Fetch(WebRequest::Post(backend.Url("/vk/login/token"), form)).body)
            .value()["accessToken"]
            .TextOr("");
    }

    Value Method(const std::string& token, const std::string& method, const WebForm& form = {})
    {
        const std::string url = backend.Url("/vk/method/" + method + "?access_token=" + token + "&v=5.131");
        return Json::Parse(Fetch(WebRequest::Post(url, form)).body).value_or(Value());
    }

    TestBackend backend;
};

} // namespace

TEST_F(VkNetworkTest, FriendsAreListedByWhetherTheyPlayAndAFirstLoginMakesAnApplicationUser)
{
    const std::string token = TokenOf(987);
    const auto ids = [](const Value& users) {
        std::vector<int64_t> list;
        for (const Value& user : users.Items())
            list.push_back(user.IsDictionary() ? user["id"].LongOr(0) : user.LongOr(0));
        return list;
    };
    const WebForm invite = WebForm().Add("type", "invite").Add("count", 0).Add("extended", 1);
    EXPECT_EQ(ids(Method(token, "apps.getFriendsList", invite)["response"]["items"]),
              (std::vector<int64_t>{988, 989, 990, 992}))
        << "a count of 0 is no limit";
    EXPECT_EQ(ids(Method(token, "apps.getFriendsList", WebForm().Add("type", "request"))["response"]["items"]),
              (std::vector<int64_t>{988}));
    EXPECT_EQ(ids(Method(token, "friends.getAppUsers")["response"]), (std::vector<int64_t>{988}));

    TokenOf(989);
    EXPECT_EQ(ids(Method(token, "friends.getAppUsers")["response"]), (std::vector<int64_t>{988, 989}));

    const Value groups = Method(token, "groups.getById", WebForm().Add("group_ids", "231000777,78616012"));
    ASSERT_EQ(groups["response"].Count(), 2) << Json::Write(groups);
    EXPECT_EQ(groups["response"][1]["id"], 78616012);
    EXPECT_EQ(groups["response"][1]["is_member"], 0);

    const Value me = Method(token, "users.get", WebForm().Add("user_ids", "987").Add("fields", "photo_50"));
    EXPECT_EQ(me["response"][0]["first_name"], "Иван");
    EXPECT_TRUE(me["response"][0].Has("photo_50"));
}

TEST_F(VkNetworkTest, TokensThatAnOlderServerKeptInTheClearStillServeAndAreKeptAsDigests)
{
    const std::string token(64, 'c'), refresh(64, 'b');
    constexpr int64_t FAR_AHEAD = 4'102'444'800;
    backend.RestartOverFirstTables(1, [&](backend::Database& db) {
        db.Run("INSERT INTO vk_tokens VALUES (?, 987, 'WALL,GROUPS', ?)", token, FAR_AHEAD);
        db.Run("INSERT INTO ok_tokens VALUES (?, 'ok1', '', ?, ?, ?, 1800)", std::string(64, 'a'), FAR_AHEAD, refresh,
               FAR_AHEAD);
    });

    EXPECT_EQ(Method(token, "users.get", WebForm().Add("user_ids", "987"))["response"][0]["id"], 987);
    const auto renewed = Json::Parse(
        Fetch(WebRequest::Post(backend.Url("/ok/login/refresh"), WebForm().Add("refresh_token", refresh))).body);
    EXPECT_TRUE(renewed && (*renewed)["access_token"].IsText()) << (renewed ? Json::Write(*renewed) : "no JSON");
    backend::Database db(backend.DatabaseFile());
    EXPECT_EQ(db.Row("SELECT COUNT(*) FROM vk_tokens WHERE length(token) <> 128")->Int(0), 0);
    EXPECT_EQ(db.Row("SELECT COUNT(*) FROM ok_tokens WHERE length(token) <> 128 OR length(refresh) <> 128")->Int(0), 0);
}

TEST_F(VkNetworkTest, ErrorsAreTheNetworksOwnAndNeverSayResponse)
{
    const std::string token = TokenOf(987);
    const std::string expired = TokenOf(990, 1);
    Method(token, "apps.sendRequest", WebForm().Add("user_id", 989).Add("type", "invite"));
    const struct {
        const char* why;
        std::string token;
        std::string method;
        WebForm form;
        int code;
    } cases[] = {
        {"unknown token", "guess", "users.get", WebForm().Add("user_ids", "987"), 5},
        {"a friend who plays", token, "apps.sendRequest", WebForm().Add("user_id", 988), 15},
        {"no friend", token, "apps.sendRequest", WebForm().Add("user_id", 991), 15},
        {"a second invitation in a day", token, "apps.sendRequest", WebForm().Add("user_id", 989), 9},
        {"no such community", token, "groups.join", WebForm().Add("group_id", 5), 100},
        {"an empty post", token, "wall.post", WebForm(), 100},
    };
    for (const auto& [why, key, method, form, code] : cases) {
        const std::string url = backend.Url("/vk/method/" + method + "?access_token=" + key + "&v=5.131");
        const std::string text = Fetch(WebRequest::Post(url, form)).body;
        EXPECT_EQ(Json::Parse(text).value()["error"]["error_code"], code) << why;
        EXPECT_EQ(text.find("response"), std::string::npos) << why;
    }
    PassTime(backend, 2);
    EXPECT_EQ(Method(expired, "users.get", WebForm().Add("user_ids", "990"))["error"]["error_code"], 5);
}

TEST_F(VkNetworkTest, AWallPhotoGoesThroughTheUploadHostAndIsPostedOnce)
{
    const std::string token = TokenOf(987);
    const Value server = Method(token, "photos.getWallUploadServer")["response"];
    const std::string uploadUrl = server["upload_url"].TextOr("");
    ASSERT_TRUE(uploadUrl.starts_with(backend.Url("/vk/upload/wall?")));

    const auto upload = [&](const std::string& bytes) {
        return Fetch(WebRequest::PostMultipart(uploadUrl, {{"photo", bytes, "file.jpg", "multipart/form-data"}})).body;
    };
    EXPECT_NE(upload("no picture").find("error"), std::string::npos);
    const std::string uploaded = upload(JPEG);
    EXPECT_EQ(uploaded.find("error"), std::string::npos) << uploaded;
    EXPECT_NE(upload(JPEG).find("error"), std::string::npos) << "a ticket serves once";

    const Value result = Json::Parse(uploaded).value();
    const Value photo = Method(token, "photos.saveWallPhoto",
                               WebForm()
                                   .Add("server", result["server"].LongOr(0))
                                   .Add("photo", result["photo"].TextOr(""))
                                   .Add("hash", result["hash"].TextOr("")))["response"][0];
    ASSERT_EQ(photo["owner_id"], 987);
    const std::string attachment = "photo987_" + std::to_string(photo["id"].LongOr(0));
    EXPECT_TRUE(
        Method(token, "wall.post", WebForm().Add("message", "Hi").Add("attachments", attachment))["response"].Has(
            "post_id"));
    EXPECT_EQ(Method(token, "wall.post", WebForm().Add("attachments", "photo987_999"))["error"]["error_code"], 100);
}

TEST(SocialLinks, AUidIsLinkedToTheFirstProfileThatNamesItAndPaysOnce)
{
    TestBackend backend;
    const auto ann = backend.NewPlayer();
    const auto bob = backend.NewPlayer();
    const auto save = [&](const auto& player, const char* uid) {
        return backend.Post(player, "/player/socialActivity",
                            WebForm().Add("action", "bookmarked").Add("vkontakte", uid));
    };

    const Value first = save(ann, "987")["profileChanges"];
    EXPECT_EQ(first["IsSocialActivated"], true);
    const int64_t gold = first["Gold"].LongOr(0);
    EXPECT_GT(gold, 0);
    EXPECT_FALSE(save(ann, "987")["profileChanges"].Has("IsSocialActivated")) << "once a profile";
    EXPECT_FALSE(save(bob, "987")["profileChanges"].Has("IsSocialActivated")) << "987 stays with Ann";

    const Value friends = backend.Post(bob, "/statistics/friends",
                                       WebForm().Add("friends", R"(["987", 555])").Add("social", "Vkontakte"))["stats"];
    ASSERT_EQ(friends.Count(), 2);
    EXPECT_EQ(friends[0]["id"], ann.id) << "best score first, and Ann's id is the lower";
    EXPECT_EQ(friends[0]["vkontakte"], "987");
}

TEST(SocialLinks, FuelForAnInviteIsGrantedOnceADay)
{
    TestBackend backend(R"({"server": {"newProfile": {"Fuel": 0}}})");
    const auto ann = backend.NewPlayer();
    const Value granted = backend.Post(ann, "/shop/fuelForInvite")["profileChanges"];
    EXPECT_EQ(granted["Fuel"].DoubleOr(0), 10);
    EXPECT_EQ(granted["IsFuelForInviteAvailable"], false);
    EXPECT_EQ(backend.Post(ann, "/shop/fuelForInvite")["error"], 1000);

    PassTime(backend, 24 * 60 * 60);
    EXPECT_EQ(backend.Post(ann, "/shop/fuelForInvite")["profileChanges"]["IsFuelForInviteAvailable"], false);
}

TEST(SocialLinks, EachActivityIsPaidOnce)
{
    TestBackend backend;
    const auto ann = backend.NewPlayer();
    const auto act = [&](const char* action) {
        return backend.Post(ann, "/player/socialActivity", WebForm().Add("action", action))["profileChanges"];
    };
    EXPECT_TRUE(act("joined").Has("Gold"));
    EXPECT_FALSE(act("joined").Has("Gold"));
    EXPECT_TRUE(act("shared").Has("Gold"));
    EXPECT_FALSE(act("shared").Has("Gold"));
}
