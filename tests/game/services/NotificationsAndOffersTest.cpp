/*
 * Checks how notifications are read, how offer routes are built, how causes of a battle's end are
 * named and how the tracking answer affects the ads consent. Most cases hand in JSON or plain
 * arguments and read the result at once. The last test runs frames, because its answers are posted
 * to the main thread, and it counts on a mediation singleton with no consent recorded yet.
 */
#include "engine/value/Json.h"
#include "game/services/analytics/AppTrackingTransparency.h"
#include "game/services/analytics/AppsFlyerDispatcher.h"
#include "game/services/notifications/Notification.h"
#include "game/services/offers/CorvaneOffersManager.h"
#include "support/Frames.h"
#include "vendors/ads/Mediation.h"

#include <gtest/gtest.h>

namespace {

using namespace Notifications;

// The parse result is dereferenced unchecked, so the text must be valid JSON.
Notification Read(std::string_view json)
{
    return Notification(*Json::Parse(json));
}

// Names match whatever their case, as "acquire" and "page" show. "Dance" is no known button and
// becomes OK.
TEST(Notification, ReadsItsButtonsAndFallsBackToTheFirstValueOfAnUnknownName)
{
    const Notification notification = Read(R"({"id": 7, "header": "H", "text": "T", "buttons": [
        {"button": "acquire"}, {"button": "Dance", "action": {"type": "page", "location": "Shop", "tab": "Decal",
        "value": "12"}}, {"button": "Action", "action": {"type": "Page", "location": "Bank", "tab": "Vip",
        "value": "vip_7"}}]})");
    ASSERT_EQ(notification.buttons.size(), 3u);
    EXPECT_EQ(notification.buttons[0].button, Button::Acquire);
    EXPECT_EQ(notification.buttons[1].button, Button::OK);
    // The location decides which of the action's optionals is filled: "Shop" fills shopTabAction
    // and "Bank" fills bankTabAction, while the other stays unset.
    ASSERT_TRUE(notification.buttons[1].action.shopTabAction);
    EXPECT_EQ(notification.buttons[1].action.shopTabAction->tab, ShopTab::Decal);
    EXPECT_EQ(notification.buttons[1].action.shopTabAction->value, "12");
    ASSERT_TRUE(notification.buttons[2].action.bankTabAction);
    EXPECT_EQ(notification.buttons[2].action.bankTabAction->tab, Bank::Tab::Vip);
    EXPECT_FALSE(notification.buttons[2].action.shopTabAction);
}

TEST(Notification, ShowsAPictureOnlyOfAnAbsoluteWebAddress)
{
    const struct {
        const char* uri;
        bool shown;
    } cases[] = {
        {"https://cdn.example.com/a.png", true},
        {"http://example.com/b.jpg", true},
        {"/images/a.png", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https:///nohost.png", false},
        {"", false},
    };
    for (const auto& [uri, shown] : cases) {
        const Notification notification(ValueDictionary{{"id", 1}, {"imageUri", uri}});
        EXPECT_EQ(notification.imageUri.has_value(), shown) << uri;
    }
}

TEST(Notification, IsTheSameAsAnotherOfItsId)
{
    EXPECT_EQ(Read(R"({"id": 3, "text": "a"})"), Read(R"({"id": 3, "text": "b"})"));
    EXPECT_NE(Read(R"({"id": 3})"), Read(R"({"id": 4})"));
}

// The id is percent-encoded, so its slash becomes %2F and its question mark %3F, and it can
// neither leave the route nor add a query. The dots stay as they are, being ordinary characters
// within a segment.
TEST(CorvaneOffers, AnOfferIdIsOneSegmentOfThePath)
{
    using Newer = Corvane::Core::CorvaneOffer::CorvaneOffersManager;
    EXPECT_EQ(Newer::OfferRoute(Newer::OFFER_CLICK_ROUTE, "halvering"), "/corvane/offers/click/halvering");
    EXPECT_EQ(Newer::OfferRoute(Newer::OFFER_INSTALL_ROUTE, "../buy?x=1&y#z"),
              "/corvane/offers/install/..%2Fbuy%3Fx%3D1%26y%23z");
}

// Two causes share a name with another: 6 reads like 0, and 9, which has no name of its own, reads
// like 1.
TEST(Attribution, AnEndOfBattleIsReportedByTheOlderNameOfItsCause)
{
    const struct {
        int cause;
        const char* name;
    } cases[] = {
        {0, "LeftBattleTimeouted"}, {1, "LeftBattleUnknownCause"},   {2, "LeftBattleInactive"},
        {3, "LeftBattlePaused"},    {4, "LeftBattleForSecondEnter"}, {5, "LeftBattleCompletedTutorial"},
        {6, "LeftBattleTimeouted"}, {9, "LeftBattleUnknownCause"},
    };
    for (const auto& [cause, name] : cases)
        EXPECT_STREQ(AppsFlyerDispatcher::CauseName(cause), name) << cause;
}

TEST(TrackingConsent, AnswersAtOnceWithAuthorized)
{
    const auto holder = std::make_shared<AppTrackingTransparency>();
    // Static because the callback is a plain function pointer: the unary plus converts the lambda,
    // which works only when it captures nothing.
    static std::optional<ATTStatus> answer;
    holder->ReceiveStatus(+[](ATTStatus status) { answer = status; });
    EXPECT_EQ(answer, ATTStatus::Authorized);
}

TEST(TrackingConsent, OnlyAnAnswerOtherThanAuthorizedWithdrawsTheAdsConsent)
{
    const auto holder = std::make_shared<AppTrackingTransparency>();
    static std::optional<ATTStatus> answer;
    const vendors::Mediation& mediation = vendors::Mediation::Get();

    // The order matters: answer 2 leaves a consent recorded, so the check that 3 records none has
    // to come first.
    holder->PostInMainThreadAsync(3);
    // The posted answer is handled on a later frame, so nothing can be read before frames have
    // run.
    RunFrames(2);
    EXPECT_FALSE(mediation.IsUserConsentRecorded());

    holder->PostInMainThreadAsync(2);
    RunFrames(2);
    holder->ReceiveStatus(+[](ATTStatus status) { answer = status; });
    EXPECT_EQ(answer, ATTStatus::Denied);
    EXPECT_TRUE(mediation.IsUserConsentRecorded());
}

} // namespace
