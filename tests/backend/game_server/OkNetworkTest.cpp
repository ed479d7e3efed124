/*
 * Exercises the backend's /ok pages over HTTP, along with the game server routes that depend on
 * that network. Most tests first post to the login page for an access token, then pass it to the
 * REST helpers, whose answers come back as raw text or parsed JSON. Tokens, refresh tokens and
 * upload tickets are state held by the backend, so the order of requests within a test matters,
 * while another test starts with a newly constructed backend. The closing test turns from the
 * network to the signatures under which a page's fields are accepted.
 */
#include "engine/base/Digest.h"
#include "engine/scene/Time.h"
#include "engine/value/Json.h"
#include "support/TestBackend.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Seeded account that most tests log in as; the accounts ending in 102 and 103 turn up below among
// her friends.
constexpr const char* SVETLANA = "570000000101";
constexpr const char* GROUP = "70000001112233";

class OkNetworkTest : public testing::Test {
protected:
    /// The tokens of a seeded account, as the local login panel has them issued.
    Value TokensOf(const std::string& uid, const std::string& permissions, int64_t lifetime = 3600)
    {
        // An answer that is not JSON becomes an empty Value here, so a failed login shows up in
        // the test's later comparisons rather than in this helper.
        const WebForm form = WebForm().Add("uid", uid).Add("permissions", permissions).Add("lifetime", lifetime);
        return Json::Parse(Fetch(WebRequest::Post(backend.Url("/ok/login/token"), form)).body).value_or(Value());
    }

    // Returns the body as text, because some methods answer a bare true or false that is compared
    // as it stands.
    std::string Rest(const std::string& token, const std::string& method, const WebForm& parameters = {})
    {
        WebForm query = WebForm().Add("method", method).Add("access_token", token);
        for (const WebForm::Field& field : parameters.Entries())
            query.Add(field.name, field.value);
        return Fetch(WebRequest::Get(backend.Url("/ok/api?" + query.Encode()))).body;
    }

    Value RestJson(const std::string& token, const std::string& method, const WebForm& parameters = {})
    {
        return Json::Parse(Rest(token, method, parameters)).value_or(Value());
    }

    TestBackend backend;
};

} // namespace

TEST_F(OkNetworkTest, ALoginGrantsTheSwitchedPermissionsAndListsFriendsAndTheGroup)
{
    const std::string all = TokensOf(SVETLANA, "VALUABLE_ACCESS;PHOTO_CONTENT")["access_token"].TextOr("");
    // This login serves twice: it checks a lesser set of permissions, and it makes account 103 a
    // user of the application for the friends list below.
    const std::string photoOnly = TokensOf("570000000103", "PHOTO_CONTENT")["access_token"].TextOr("");
    EXPECT_EQ(Rest(all, "users.hasAppPermission", WebForm().Add("ext_perm", "VALUABLE_ACCESS")), "true");
    EXPECT_EQ(Rest(photoOnly, "users.hasAppPermission", WebForm().Add("ext_perm", "VALUABLE_ACCESS")), "false");

    EXPECT_EQ(RestJson(all, "users.getCurrentUser")["first_name"], "Светлана");
    EXPECT_EQ(RestJson(all, "friends.get").Count(), 3);
    // Emma has just logged in through the application, so she is one of its users beside the seeded Pavel.
    EXPECT_EQ(Json::Write(RestJson(all, "friends.getAppUsers")), R"({"uids":["570000000102","570000000103"]})");

    const Value group =
        RestJson(all, "group.getInfo", WebForm().Add("uids", GROUP).Add("fields", "uid,name,shortname"));
    EXPECT_EQ(group[0]["shortname"], "lumbrook");
    const auto status = [&](const char* uid) {
        // Written back to text so that an empty list and a list with a status can be checked by
        // the same helper.
        return Json::Write(
            RestJson(all, "group.getUserGroupsByIds", WebForm().Add("group_id", GROUP).Add("uids", uid)));
    };
    EXPECT_EQ(status(SVETLANA), "[]") << "no status at all is no membership";
    EXPECT_NE(status("570000000103").find("MODERATOR"), std::string::npos);
}

TEST_F(OkNetworkTest, ABadOrExpiredSessionGetsTheNetworksErrorAndARefreshGoesOn)
{
    // A lifetime of 60 lets the step of 61 below outlast the access token by one.
    const Value tokens = TokensOf(SVETLANA, "VALUABLE_ACCESS", 60);
    const std::string token = tokens["access_token"].TextOr("");
    const struct {
        const char* why;
        std::string token;
        std::string method;
        int code;
    } cases[] = {
        {"unknown token", "guess", "friends.get", 102},
        {"unknown method", token, "friends.steal", 3},
        {"missing parameter", token, "users.hasAppPermission", 100},
        {"no such group", token, "group.getUserGroupsByIds", 100},
    };
    // The same uids parameter goes with every case, so the group case is refused with 100 for want
    // of a usable group, not of users.
    for (const auto& [why, key, method, code] : cases)
        EXPECT_EQ(RestJson(key, method, WebForm().Add("uids", SVETLANA))["error_code"], code) << why;

    Time::SetNextFrameLength(61);
    // The answer is not looked at; the request comes between setting the frame length and checking
    // that the token has run out.
    Fetch(WebRequest::Get(backend.Url("/ok/login/accounts")));
    EXPECT_EQ(RestJson(token, "friends.get")["error_code"], 102);

    // The refresh token comes from the first login and is still accepted after the access token of
    // that login has expired.
    const WebForm refresh = WebForm().Add("refresh_token", tokens["refresh_token"].TextOr(""));
    const Value renewed = Json::Parse(Fetch(WebRequest::Post(backend.Url("/ok/login/refresh"), refresh)).body).value();
    EXPECT_EQ(RestJson(renewed["access_token"].TextOr(""), "friends.get").Count(), 3);
    EXPECT_TRUE(
        Json::Parse(Fetch(WebRequest::Post(backend.Url("/ok/login/refresh"), refresh)).body).value().Has("error_code"))
        << "a refresh token serves once";
}

TEST_F(OkNetworkTest, PaymentsAndLaunchesAreReportedAndAPhotoIsUploadedOnce)
{
    const std::string token = TokensOf(SVETLANA, "VALUABLE_ACCESS")["access_token"].TextOr("");
    EXPECT_EQ(
        Rest(token, "sdk.reportPayment", WebForm().Add("trx_id", "T1").Add("amount", "99 ₽").Add("currency", "RUB")),
        "true");
    // The same method without amount and currency: an incomplete payment gets error 100 instead of
    // true.
    EXPECT_EQ(RestJson(token, "sdk.reportPayment", WebForm().Add("trx_id", "T2"))["error_code"], 100);
    EXPECT_EQ(RestJson(token, "sdk.reportStats", WebForm().Add("stats", "no report"))["error_code"], 100);

    const std::string uploadUrl = RestJson(token, "photosV2.getUploadUrl")["upload_url"].TextOr("");
    // An assertion that stops the test, since the uploads below would otherwise go to an unusable
    // address.
    ASSERT_TRUE(uploadUrl.starts_with(backend.Url("/ok/upload/photos?")));
    // All three uploads go to the same address and so present the same ticket.
    const auto upload = [&](const std::string& bytes) {
        return Fetch(WebRequest::PostMultipart(uploadUrl, {{"photo", bytes, "file.jpg", "multipart/form-data"}}));
    };
    // The order matters: a refused picture must leave the ticket unspent for the upload after it.
    EXPECT_EQ(upload("no picture").status, 400);
    // The bytes FF D8 FF open a JPEG. The space after \xE0 is needed, because a hex escape runs on
    // through every hex digit that follows, and the letter a is one.
    const Value photos = Json::Parse(upload("\xFF\xD8\xFF\xE0 a picture").body).value()["photos"];
    ASSERT_EQ(photos.Count(), 1);
    EXPECT_EQ(upload("\xFF\xD8\xFF\xE0 a picture").status, 400) << "a ticket serves once";
}

TEST_F(OkNetworkTest, SitePagesNameTheGroupOrTheGame)
{
    EXPECT_NE(Fetch(WebRequest::Get(backend.Url("/ok/site/group/lumbrook"))).body.find("<h1>Lumbrook</h1>"),
              std::string::npos);
    EXPECT_EQ(Fetch(WebRequest::Get(backend.Url("/ok/site/group/nothing"))).status, 404);
    EXPECT_EQ(Fetch(WebRequest::Get(backend.Url("/ok/site/game/512001234567"))).status, 200);
}

TEST_F(OkNetworkTest, TheGameServerHandsAWallPictureToTheNetworksUploadHostOnly)
{
    // Two identities are in play: ann is a player of the game server, while the token belongs to
    // an account of the network.
    const auto ann = backend.NewPlayer();
    const std::string token = TokensOf(SVETLANA, "VALUABLE_ACCESS")["access_token"].TextOr("");
    // Sixteen bytes make five groups of three with one over, so the Base64 text ends in "=="; it
    // also contains "/". The image field thus carries characters that form encoding has to escape
    // and restore.
    const std::string jpeg = Base64::Encode(std::string("\xFF\xD8\xFF\xE0 a picture?>>", 16));
    const auto upload = [&](const std::string& url, const std::string& image) {
        return backend.Post(ann, "/upload/ok/wall", WebForm().Add("uploadUrl", url).Add("image", image));
    };
    const std::string uploadUrl = RestJson(token, "photosV2.getUploadUrl")["upload_url"].TextOr("");
    // The path matches that of a real upload address, so it is the host that gets this one
    // refused.
    EXPECT_EQ(upload("https://elsewhere.invalid/ok/upload/photos?ticket=1", jpeg)["error"], 1000);
    EXPECT_EQ(upload(uploadUrl, Base64::Encode("no picture"))["error"], 1000);
    // Succeeds with the address used just before, which shows that the refused text did not spend
    // the ticket.
    const Value answer = upload(uploadUrl, jpeg);
    ASSERT_EQ(answer["photos"].Count(), 1) << Json::Write(answer);
    EXPECT_EQ(upload(uploadUrl, jpeg)["error"], 1000) << "a ticket serves once";

    const Value shot = backend.Post(ann, "/upload/screenshot", WebForm().Add("image", jpeg));
    const std::string url = shot["url"].TextOr("");
    ASSERT_TRUE(url.starts_with(backend.Url("/screenshots/"))) << Json::Write(shot);
    // The picture comes back byte for byte, using the same count of 16 as when it was encoded.
    EXPECT_EQ(Fetch(WebRequest::Get(url)).body, std::string("\xFF\xD8\xFF\xE0 a picture?>>", 16));
}

TEST(PageSignatures, APagesFieldsLinkOnlyWhenTheirSignatureHolds)
{
    TestBackend backend;
    const auto ann = backend.NewPlayer();
    // The values are joined without separators behind the key, then hashed: user 987 with api_id 5
    // signs "9875".
    const auto sign = [](const std::string& values) {
        return Digest::Hex(Digest::Sha512("lumbrook-page-local" + values));
    };
    // The refused cases are a right digest with one character added, a digest made for user 102
    // where the form names 101, and a digest over no values in a form that names no network. The
    // accepted one signs the user followed by the params text.
    const struct {
        const char* why;
        WebForm form;
        bool refused;
    } cases[] = {
        {"VK with an altered signature",
         WebForm().Add("vkontakte", "987").Add("api_id", "5").Add("signature", sign("9875") + "0"), true},
        {"OK signed for another user",
         WebForm().Add("odnoklassniki", "570000000101").Add("session_key", "k").Add("signature", sign("570000000102k")),
         true},
        {"a signature of no group", WebForm().Add("signature", sign("")), true},
        {"Mail.ru",
         WebForm().Add("mailru", "42").Add("signature", sign("42app_id=7vid=42")).Add("params", "app_id=7vid=42"),
         false},
    };
    for (const auto& [why, form, refused] : cases) {
        // The action is added after signing, so it is no part of what the signature covers.
        const Value answer = backend.Post(ann, "/player/socialActivity", WebForm(form).Add("action", "bookmarked"));
        // An accepted form has no error member, which reads as an empty Value.
        EXPECT_EQ(answer["error"], refused ? Value(1000) : Value()) << why;
        EXPECT_EQ(answer["profileChanges"].Has("IsSocialActivated"), !refused) << why;
    }
}
