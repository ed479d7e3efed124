/*
 * Tests the client's HTTP layer, from the fields sent with a request to the pages opened in a
 * browser. Answers are checked for signature, form and status before their changes reach the
 * profile, and a failure comes back as a code and a text. Most tests inject a fault for one
 * address, ask, and then look at the answer, the log or the profile. The rest covers the choice of
 * a reachable host and the links that carry the session's token.
 */
#include "engine/device/Browser.h"
#include "engine/device/Config.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/DomainChecker.h"
#include "game/server/pages/ExternalRedirectService.h"
#include "game/server/pages/WebPageManager.h"
#include "game/social/clans/Clan.h"
#include "game/startup/GameData.h"
#include "support/ConnectedGame.h"
#include "support/HubServices.h"

#include <gtest/gtest.h>

namespace {

TEST(Http, CommonFieldsFollowTheCallersAndCountTheRequests)
{
    ConnectedGame game;
    const auto request = Http::Manager::Instance()->CreateRequest("/player/log");
    request->Form().Add("location", "here & there");

    // The body is decoded again as a server would do it. If the "&" in the location were sent as
    // it is, it would split the value and add a name to the list.
    const WebForm sent = WebForm::Decode(request->CreateWebRequest()->Question().body);
    std::string names;
    for (const auto& field : sent.Entries())
        names += field.name + " ";
    EXPECT_EQ(names, "location application version device platform market token requestNum ");
    // Number 1 went to the request whose answer gave the device id.
    EXPECT_EQ(*sent.Find("requestNum"), "2");
    EXPECT_EQ(sent.Find("device")->size(), 32u) << "the id that the first answer gave";
}

TEST(Http, AFaultyAnswerFailsAndLeavesTheProfileAlone)
{
    // Code 1002 stands wherever the answer gives no usable code of its own. A 503 passes on its
    // 1015 only when a message comes with it, and a bare status of 0 gives code 0. Only a late or
    // broken connection counts as a network error.
    const struct {
        const char* fault;
        int code;
        const char* error;
        bool isNetworkError = false;
    } cases[] = {
        {"late 61", 1002, "timeout", true},
        {"cut", 1002, "", true},
        {"missigned", 1002, "Wrong check answer signature. May be HACK!"},
        {"unsigned", 1002, "Request doesn't contain header 'X-SIGNATURE'"},
        {"answer [1]", 1002, "JSON parse result is NULL, text: [1]"},
        {"answer {", 1002, "JSON parse result is NULL"},
        {"answer {}", 1002, "JSON result doesn't contain key 'status'"},
        {R"(answer {"status": "x"})", 1002, "Can't convert 'status'"},
        {R"(answer {"status": 0, "profileChanges": {"NickName": "Lost"}})", 0, "'status' equals to 0"},
        {"refuse 3000", 3000, ", error: 3000 (SHOP_NOT_ENOUGH_MONEY)"},
        {"refuse 77", 77, ", error: 77 (77)"},
        {R"(status 503 {"status": 0, "error": 1015, "message": "Soon"})", 1015, "503"},
        {R"(status 503 {"status": 0, "error": 1015})", 1002, "503"},
    };
    ConnectedGame game;
    for (const auto& [fault, code, error, isNetworkError] : cases) {
        // Each fault is used up by one request, so the cases don't affect one another.
        game.Inject(std::string("/player/changeNickName once ") + fault);
        const Http::Response answer = game.Ask("/player/changeNickName", {{"nick", "Lost"}});
        EXPECT_TRUE(answer.HaveErrors()) << fault;
        EXPECT_EQ(answer.ServerErrorCode(), code) << fault;
        EXPECT_NE(answer.error.find(error), std::string::npos) << answer.error;
        EXPECT_EQ(answer.IsNetworkError(), isNetworkError) << fault;
        // One of the faulty answers does carry the new name, and it must be ignored because its
        // status is 0.
        EXPECT_NE(ProfileInfo::Instance()->PlayerName(), "Lost") << fault;
    }
    // The log has gathered the errors of all the cases by now, and none of them may have written
    // the token out.
    EXPECT_FALSE(game.log.Has(Http::Manager::SessionToken()));
}

TEST(Http, ChangesApplyAfterTheReceiverIsGone)
{
    ConnectedGame game;
    auto receiver = std::make_unique<Tracked>();
    // Bound to the receiver and given as both callbacks, so the test fails if either one runs
    // after the receiver is destroyed.
    const Http::Callback never{receiver.get(), [] { ADD_FAILURE(); }};
    Http::Manager::ChangeNickName("Wren", never, never);
    // Destroyed before any frame has run; the new name must reach the profile all the same.
    receiver.reset();
    EXPECT_TRUE(RunUntil([] { return ProfileInfo::Instance()->PlayerName() == "Wren"; }));
}

TEST(Http, AnUnknownTokenEndsTheProgram)
{
    ConnectedGame game;
    Http::Manager::SetSessionToken("stale");
    EXPECT_EQ(game.Ask("/player/rejectNickName").ServerError(), Http::Error::PLAYER_UNKNOWN_TOKEN);
    EXPECT_TRUE(game.log.Has("Error! PlayerUnknownToken : "));
    EXPECT_TRUE(game.log.Has("GameData.QuitGame()"));
}

TEST(Http, OnlyTheStatusDecidesAndAnyBanFlagEndsTheProgram)
{
    ConnectedGame game;
    // A status of "1" as text is accepted as success.
    game.Inject(R"(/player/rejectNickName once answer {"status": "1"})");
    EXPECT_FALSE(game.Ask("/player/rejectNickName").HaveErrors());
    EXPECT_FALSE(game.log.Has("GameData.QuitGame()"));

    // The flag ends the program by being there, even with the value false. The check before this
    // one shows that the log had no such line yet.
    game.Inject(R"(/player/rejectNickName once answer {"status": 0, "error": 3000, "banned": false})");
    EXPECT_EQ(game.Ask("/player/rejectNickName").ServerError(), Http::Error::SHOP_NOT_ENOUGH_MONEY);
    EXPECT_TRUE(game.log.Has("GameData.QuitGame()"));
}

TEST(Http, ServerErrorsReadInThePlayersLanguage)
{
    // Asked before the texts are loaded, so the plain form with the number is used.
    EXPECT_EQ(Http::Manager::LocalizeServerErrCode(Http::Error::BATTLE_CLOSED), "Error 6004");
    const HubServices hub;
    ASSERT_TRUE(RunUntil(Localizer::Loaded));
    Localizer::SetLanguage(LocalizationLanguage::English);
    EXPECT_EQ(Http::Manager::LocalizeServerErrCode(Http::Error::INTERNAL_INVALID_PASSWORD), "Wrong password.");
    // A code without a text of its own gets the general sentence, with the number kept in it.
    EXPECT_EQ(Http::Manager::LocalizeServerErrCode(77),
              "The server could not be reached or refused the request (error 77). Please try again.");
}

TEST(Http, AServerIsAvailableWhenItAnswers200Or405)
{
    ConnectedGame game;
    // A 405 refuses the HEAD method but still proves that a server is there. The answer that is
    // late by 20 goes past the limit of 15 and counts as a failed check.
    for (const auto& [fault, line] : {std::pair{"status 405", "True (Response: 405)"},
                                      {"status 404", "False (Response: 404)"},
                                      {"late 20", "check failed: "}}) {
        game.Inject(std::string("HEAD / once ") + fault);
        Http::Manager::CheckServerAvailability(Http::Manager::CurrentServer(), 15);
        EXPECT_TRUE(RunUntil([&] { return game.log.Has(line); })) << fault;
    }
}

TEST(Http, TheHostCheckFallsBackToTheAlternativeForLinksOnly)
{
    ConnectedGame game;
    Config::Set("server.lumbrook.asia", "https://asia.example.org");
    EXPECT_EQ(DomainChecker::GetOnlyDomain(Interface::Lumbrook, WorldRegion::Asia), "example.org");
    // Removed so that the host check below doesn't try the example address.
    Config::Remove("server.lumbrook.asia");

    const std::string alternative = game.backend.Server().Url();
    // Nothing is expected to listen on port 1, so the main host fails and the alternative, the
    // local test server, is the one that answers.
    Config::Set("server.lumbrook.europe", "http://127.0.0.1:1");
    Config::Set("server.lumbrook.europe.alternative", alternative);
    const Routine check = DomainChecker::CheckDomains(Interface::Lumbrook);
    ASSERT_TRUE(RunUntil([&] { return !check.IsRunning(); }, 10000));
    EXPECT_EQ("http://" + DomainChecker::GetOnlyDomain(Interface::Lumbrook, WorldRegion::Europe), alternative);
    // Requests still go to the main host; only the domain used for links has changed.
    EXPECT_EQ(Http::Manager::GetServer(Interface::Lumbrook, WorldRegion::Europe)->domain, "127.0.0.1:1");
}

TEST(Http, ASilentHostDoesNotHoldUpTheHostCheck)
{
    ConnectedGame game;
    game.Inject("HEAD / once late 1000");
    const Routine check = DomainChecker::CheckDomains(Interface::Lumbrook);
    // The answer would take 1000, so the check can only end in time through a limit of its own.
    EXPECT_TRUE(RunUntil([&] { return !check.IsRunning(); }, 61));
}

TEST(WebPages, EveryPageShowsForTheSessionsTokenAndNoOther)
{
    Config::Set("browser", "true");
    ConnectedGame game;
    WebPageManager& pages = *SceneObject::Create("Pages")->Add<WebPageManager>();
    // Goes through the routes by number up to Payment; a route added after it would need a new
    // upper bound here.
    for (int route = 0; route <= static_cast<int>(PageRoute::Payment); ++route)
        pages.OpenPage(static_cast<PageRoute>(route));
    pages.OpenParticularClanWebPage(Clan{.name = "<b>Night & Day"});

    // The pages were opened in the order of the routes, so index 2 is the third.
    EXPECT_EQ(Browser::Opened().at(2), game.backend.Url("/public/profile/?token=" + Http::Manager::SessionToken()));
    for (const std::string& url : Browser::Opened()) {
        // The extra 0 turns the session's token into a different one, which each page has to
        // refuse.
        const auto own = WebRequest::Get(url), foreign = WebRequest::Get(url + "0");
        EXPECT_EQ(Fetch(own).status, 200) << url;
        EXPECT_EQ(Fetch(foreign).status, 403) << url;
    }
    const auto clanPage = WebRequest::Get(Browser::Opened().back());
    // The clan's name holds markup, and the page must show it as text: "<", ">" and "&" come back
    // as the entities 60, 62 and 38.
    EXPECT_NE(Fetch(clanPage).body.find("&#60;b&#62;Night &#38; Day"), std::string::npos);
}

TEST(WebPages, TheOptionsCanSendPurchasesToTheWebShop)
{
    Config::Set("browser", "true");
    ConnectedGame game;
    const ExternalRedirectService redirect(SceneObject::Create("Pages")->Add<WebPageManager>());
    // 1 and 2 force the web shop and 0 doesn't. -1 is no valid value: it counts as not forced and
    // is the only one of the four to be logged.
    for (const auto& [state, isForced] : {std::pair{0, false}, {1, true}, {2, true}, {-1, false}}) {
        GameData::OnOptionsLoad(ValueDictionary{{"RedirectProfile", state}});
        EXPECT_EQ(redirect.NeedToRedirectToPersonalAccountShop(), isForced) << state;
    }
    EXPECT_EQ(game.log.Count("Invalid redirect profile value"), 1);

    redirect.RedirectToAccountShop("gold_1");
    // The purchase is added behind the token, so the page knows both the player and the item.
    EXPECT_TRUE(Browser::Opened().back().ends_with(Http::Manager::SessionToken() + "&type=purchase&itemId=gold_1"));
}

} // namespace
