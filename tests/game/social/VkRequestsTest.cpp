/*
 * Checks how VK records are read from JSON, how requests prepare and refuse their input, and which
 * logo a network or group gets. No test here starts a game: records are built from literals,
 * setters are read back, and refusals show as exceptions.
 */
#include "engine/value/Json.h"
#include "game/social/buttons/SocialButton.h"
#include "game/social/tab/SettingsSocialGroupItemView.h"
#include "game/social/vk/BaseVKWrapper.h"
#include "game/social/vk/VKRecords.h"
#include "game/social/vk/requests/BaseVKRequest.h"
#include "game/social/vk/requests/UserRequests.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

Value JsonOf(std::string_view text)
{
    return Json::Parse(text).value();
}

} // namespace

TEST(VkRecords, RecordsReadTheirRequiredKeysAndRefuseWithoutThem)
{
    // The flag arrives as the number 1 and is read as true. Keys beyond the required ones stay
    // reachable through Fields, even when their value is 0.
    const VKGroup group(JsonOf(R"({"id": 78616012, "name": "Games", "screen_name": "vkgames", "is_member": 1,
                                   "can_post": 0})"));
    EXPECT_EQ(group.ID(), 78616012);
    EXPECT_TRUE(group.IsMember());
    EXPECT_TRUE(group.Fields.contains("can_post"));

    // The id comes as text here and as a number above; both are read as numbers. Without a photo
    // key there is no avatar address.
    const VKUser user(JsonOf(R"({"id": "987", "first_name": "Иван", "last_name": "Петров", "sex": 2})"));
    EXPECT_EQ(user.ID(), 987);
    EXPECT_FALSE(user.AvatarURL());
    EXPECT_TRUE(user.Fields.contains(VKUserField::sex));

    EXPECT_THROW(VKUser(JsonOf(R"({"id": 1, "first_name": "A"})")), std::invalid_argument);
    // An id of 1e12 does not fit 32 bits and is refused like a missing key.
    EXPECT_THROW(VKGroup(JsonOf(R"({"id": 1e12, "name": "A", "screen_name": "a", "is_member": 0})")),
                 std::invalid_argument);
}

TEST(VkRecords, APhotosDateIsReadWholePastTheThirtyTwoBitSeconds)
{
    // 2147483648 is one more than a signed 32-bit number can hold. One date is a number, the other
    // quoted text.
    for (const char* date : {"2147483648", "\"2200000000\""}) {
        const VKPhoto photo(JsonOf(fmt::format(R"({{"id": 5, "album_id": -7, "owner_id": 987, "date": {},
                                                   "sizes": []}})",
                                               date)));
        EXPECT_GE(photo.Date, 2147483648) << date;
    }
    EXPECT_THROW(VKPhoto(JsonOf(R"({"id": 5, "album_id": -7, "owner_id": 987, "date": "soon", "sizes": []})")),
                 std::invalid_argument);
}

TEST(VkRequests, FieldsAreJoinedByNameAndCountsKeptInRange)
{
    EXPECT_EQ(BaseVKRequest::GetEnumerationString(std::vector{VKUserField::photo_50, VKUserField::sex}),
              "photo_50,sex");

    VKRequestGetFriends friends;
    // The count is cut to 5000 and the negative offset raised to 0, without an error.
    friends.SetCount(9000);
    friends.SetOffset(-3);
    EXPECT_EQ(friends.Count(), 5000);
    EXPECT_EQ(friends.Offset(), 0);
}

TEST(VkRequests, RefusedInputSendsNothing)
{
    // Neither request has been given its input, so Execute throws instead of sending.
    EXPECT_THROW(std::make_shared<VKRequestUsersByID>()->Execute(), std::invalid_argument);
    EXPECT_THROW(std::make_shared<VKRequestSendInvite>()->Execute(), std::invalid_argument);
}

TEST(VkWrapper, TheBaseInviteWindowNeedsTheGamesOwn)
{
    Crv::VK::UnsupportedVKWrapper wrapper;
    Event<> show;
    try {
        // Nobody listens to the event yet, which the base wrapper answers with a logic_error.
        wrapper.ShowInviteWindow(show);
        FAIL() << "no window to show";
    } catch (const std::logic_error& error) {
        // The message is laid out with a line break and 45 spaces before its next part, and that
        // layout is kept.
        EXPECT_NE(std::string(error.what()).find("\r\n" + std::string(45, ' ') + "Метод"), std::string::npos);
    }
    bool shown = false;
    Tracked owner;
    show += {&owner, [&shown] { shown = true; }};
    // With a listener attached the same call raises the event and does not throw.
    wrapper.ShowInviteWindow(show);
    EXPECT_TRUE(shown);
}

TEST(SocialButtons, LogosFollowTheNetwork)
{
    const struct {
        SocialPlatform platform;
        const char* logo;
    } buttons[] = {{SocialPlatform::Vkontakte, "linkPanelvk"},
                   {SocialPlatform::Odnoklassniki, "linkPanelok"},
                   {SocialPlatform::Mail, "linkPanelmail"},
                   {SocialPlatform::Facebook, ""}};
    for (const auto& [platform, logo] : buttons)
        EXPECT_EQ(SocialButton::LogoOf(platform), logo) << EnumName(platform);

    // Short names are translated for "vk" and "Facebook"; a full logo name passes unchanged, and
    // so does "ok", which is not turned into "linkPanelok".
    const struct {
        const char* picture;
        const char* logo;
    } groups[] = {{"vk", "linkPanelvk"}, {"Facebook", "linkPanelfb"}, {"linkPanelfb", "linkPanelfb"}, {"ok", "ok"}};
    for (const auto& [picture, logo] : groups)
        EXPECT_EQ(SettingsSocialGroupItemView::LogoOf(picture), logo) << picture;
}
