/*
 * Connects the game's social features to VK: login, friends, communities, wall posts and invites.
 * It listens to VK's events, and each successful login runs LoginSteps, which fetches the lists
 * one after another, builds the player and then announces the login. Wall posts take two routes: a
 * picture already known by its id is posted directly, while a texture is uploaded first and posted
 * once VK has answered with the photo. Uid, AvatarUrl and the friend ids read what the last login
 * stored.
 */
#include "game/social/vk/VkMobile.h"

#include "engine/base/Format.h"
#include "engine/content/ComponentType.h"
#include "engine/device/Config.h"
#include "game/core/logging/Log.h"
#include "game/rewards/achievements/AchievementsIds.h"
#include "game/server/ProfileInfo.h"
#include "game/social/SocialSettings.h"
#include "game/social/models/Player.h"
#include "game/social/networks/SocialNetworkGroup.h"
#include "game/social/vk/FriendInviteListController.h"
#include "game/social/vk/VK.h"
#include "game/social/vk/VKSettings.h"
#include "game/social/vk/requests/GroupRequests.h"
#include "game/social/vk/requests/UserRequests.h"
#include "game/social/vk/requests/WallRequests.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"

#include <algorithm>

REGISTER_COMPONENT(VkMobile);

namespace {

constexpr int FRIENDS_TO_INVITE = 500;
// The calls below need these: wall posts WALL, membership and joining GROUPS, the friend lists
// FRIENDS, and picture uploads PHOTOS.
const std::vector<VKScope> LOGIN_SCOPES = {VKScope::WALL, VKScope::GROUPS, VKScope::FRIENDS, VKScope::PHOTOS,
                                           VKScope::OFFLINE};

/// The site's pages: a community by its screen name, the application as "app" and its id.
std::string SiteUrl()
{
    // Callers append straight to this, so a configured address has to end with a slash as the
    // default does: with application id 7 the default ends in /vk/site/app7.
    return Config::GetText("vk.site_url", Config::GetText("server.url") + "/vk/site/");
}

std::string ApplicationPage()
{
    return SiteUrl() + "app" + std::to_string(VKSettings::AppID());
}

} // namespace

void VkMobile::OnStart()
{
    // Subscribed before Init, because initialising can find a login kept from an earlier run and
    // lead to OnLogin, which would otherwise be missed.
    VK::OnLogin += BIND(OnVkLogin);
    VK::OnFailLogin += BIND(OnVkFailLogin);
    VK::OnLogout += BIND(OnVkLogout);
    VK::OnTokenExpired += BIND(OnVkTokenExpired);
    VK::OnInviteWindowShow += BIND(ShowInviteWindow);
    VK::Init();
    // Reported as soon as Init returns, without waiting for the wrapper; IsInitialized gives the
    // wrapper's own state.
    InitializationFinished(this, SocialInitializationState::Success);
}

bool VkMobile::IsLoggedIn() const
{
    return VK::IsLoggedIn();
}

bool VkMobile::IsInitialized() const
{
    return VK::IsInitialized();
}

std::optional<SocialNetworkInfo> VkMobile::GetSocialNetworkInfo() const
{
    return SocialNetworkInfo{SocialPlatform::Vkontakte, "ВКонтакте", "linkPanelvk"};
}

void VkMobile::Login()
{
    VK::Login(LOGIN_SCOPES);
}

void VkMobile::Logout()
{
    VK::Logout();
}

std::string VkMobile::Uid() const
{
    // There is no player until the first LoginSteps has ended, and the id is then an empty text.
    // AvatarUrl and GetAuthParams follow the same rule.
    const auto social = player ? player->social : std::nullopt;
    return social ? social->uid : "";
}

std::string VkMobile::AvatarUrl() const
{
    const auto social = player ? player->social : std::nullopt;
    return social ? social->avatarURL : "";
}

OrderedMap<std::string, std::string> VkMobile::GetAuthParams() const
{
    OrderedMap<std::string, std::string> params;
    params.Set("vkontakte", Uid());
    return params;
}

std::string VkMobile::GetPriceStringById(const std::string& itemId) const
{
    // The price is a localised text looked up under the item's id; no shop is asked.
    return Localizer::GetText(itemId);
}

void VkMobile::OnVkLogin()
{
    LoginSteps();
}

/// A failed login counts as a logout, so the hangar reloads as after one.
void VkMobile::OnVkFailLogin(int)
{
    LogoutSucceed();
}

void VkMobile::OnVkLogout()
{
    LogoutSucceed();
}

void VkMobile::OnVkTokenExpired()
{
    Log::Error("OnTokenExpired. Try login");
    // A renewed login raises VK::OnLogin again and so repeats all of LoginSteps, with a new player
    // at the end.
    Login();
}

// Each co_await lets one request end before the next is made, so the lists are filled in a fixed
// order and LoginSucceed comes last. Only success handlers are attached: a request without a
// usable answer adds nothing to its list.
Routine VkMobile::LoginSteps()
{
    // A login after a logout or an expired token lists the friends anew, not once more.
    friends_app_users.clear();
    friends_to_invite.clear();

    const auto friends = std::make_shared<VKRequestGetFriends>();
    friends->OnSuccess += {this, [this](const std::vector<VKUser>& users) {
                               friends_app_users.insert(friends_app_users.end(), users.begin(), users.end());
                               // The player goes in after the friends, so GetFriendsAppUsersIds
                               // includes the player's own id.
                               if (const std::shared_ptr<VKUser> me = VK::Me())
                                   friends_app_users.push_back(*me);
                           }};
    co_await friends->Yield();

    const auto toInvite = std::make_shared<VKRequestGetFriends>();
    toInvite->SetCount(FRIENDS_TO_INVITE);
    toInvite->RequestType = VKFriendsListType::invite;
    // Without this field the users would have no AvatarURL, since VKUser reads it from photo_50.
    toInvite->AddField(VKUserField::photo_50);
    toInvite->OnSuccess += {this, [](const std::vector<VKUser>& users) {
                                friends_to_invite.insert(friends_to_invite.end(), users.begin(), users.end());
                            }};
    co_await toInvite->Yield();

    // The answer is gathered in foundGroups while groups keeps the former list. The exchange after
    // the wait swaps in the finished list and leaves foundGroups empty, so nobody sees a
    // half-filled one.
    foundGroups.clear();
    const auto communities = std::make_shared<VKRequestGroupsGetByID>();
    communities->AddGroupID(std::to_string(VKSettings::GroupID()))
        .AddGroupID(VKSettings::VK_OFFICIAL_MOBILE_GAMES_GROUP_ID);
    communities->OnSuccess +=
        {this, [this](const std::vector<VKGroup>& answer) {
             for (const VKGroup& group : answer) {
                 // The address is the site's page plus the screen name, so a community named club1
                 // gets a page ending in /club1.
                 SocialNetworkGroupInfo info{std::to_string(group.ID()), group.Name(), "vk",
                                             SiteUrl() + group.ScreenName()};
                 // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): a delegate's owner test, not a null this
                 foundGroups.push_back(std::make_shared<SocialNetworkGroup>(info, group.IsMember(), this));
             }
         }};
    co_await communities->Yield();
    groups = std::exchange(foundGroups, {});

    // Asked for again after the waits, as the profile may have changed meanwhile; without one, the
    // player gets empty texts.
    const std::shared_ptr<VKUser> me = VK::Me();
    Tanks::Models::Social social{SocialPlatform::Vkontakte, me ? std::to_string(me->ID()) : "",
                                 me ? me->FirstName() : "", me ? me->LastName() : "",
                                 me ? me->AvatarURL().value_or("") : ""};
    // Set before LoginSucceed, so that its listeners already get the new Uid and AvatarUrl.
    player = std::make_shared<Tanks::Models::Player>(social);
    LoginSucceed(this);
}

// Posts the picture that belongs to the present level. Any exception on the way, such as a level
// without a picture, ends in the log: nothing is posted and the caller is not told.
void VkMobile::PostNewLevelToWall()
{
    try {
        const std::string text = Localizer::GetText("textNewLevel", ProfileInfo::Instance()->Level());
        const int level = ProfileInfo::Instance()->Level();
        // Levels count from 1 and the list from 0: level 3 takes element 2, and a list of 10
        // serves levels 1 to 10. The test for less than 1 is needed because level 0 would pass the
        // size test and then ask for element -1.
        if (!GameData::vkImagesLevels || level < 1 || static_cast<size_t>(level) > GameData::vkImagesLevels->size())
            throw std::out_of_range(Format("There is no VK picture for the level {0}", level));
        const Value& picture = (*GameData::vkImagesLevels)[level - 1];
        PostPicture(text, VKRecord::TextOf(picture));
    } catch (const std::exception& error) {
        Logger::Info(error.what());
    }
}

void VkMobile::PostAchievement(AchievementsIds::Id achievement, const std::string& text)
{
    try {
        const std::string key(EnumName(achievement));
        // Pictures are keyed by the name of the enumeration value, so renaming an achievement in
        // the code also means renaming its key in the data.
        const Value* picture = GameData::vkImagesAchievements ? GameData::vkImagesAchievements->Find(key) : nullptr;
        if (!picture)
            throw std::out_of_range("There is no VK picture for the achievement " + key);
        PostPicture(text, VKRecord::TextOf(*picture));
    } catch (const std::exception& error) {
        Logger::Info(error.what());
    }
}

// Sends the post without any handler, so neither success nor failure comes back to the caller.
void VkMobile::PostPicture(const std::string& text, const std::string& pictureId)
{
    const auto post = std::make_shared<VKRequestWallPost>();
    post->Message = text;
    post->AddPhoto(pictureId);
    post->Execute();
}

// Uploads the picture and leaves the post itself to OnPictureOnWall. The completed delegate gets
// true only once the wall post has succeeded; an uploaded picture alone is not enough. The
// handlers hold copies of the text and the delegate, because they can run after this method has
// returned.
void VkMobile::Post(const std::string& text, const std::shared_ptr<Texture>& picture, Delegate<bool> completed)
{
    const auto wall = std::make_shared<VKLoadImageToWall>();
    wall->Image = picture;
    wall->AlbumID = VK::Me() ? VK::Me()->ID() : 0;
    wall->OnFailed += {this, [completed](const std::string& answer) {
                           Log::Error(answer);
                           completed(false);
                       }};
    // A step that ends without an answer still ends the post, so the share button comes back.
    wall->OnStopped += {this, [completed] { completed(false); }};
    wall->OnSuccess +=
        {this, [this, text, completed](const VKPhoto& photo) { OnPictureOnWall(text, photo, completed); }};
    // Execute may refuse by throwing. The exception is caught here so that the caller still gets
    // its false through the delegate, as with a failure that comes later.
    try {
        wall->Execute();
    } catch (const std::exception& refused) {
        Log::Error(refused.what());
        completed(false);
    }
}

void VkMobile::OnPictureOnWall(const std::string& text, const VKPhoto& photo, Delegate<bool> completed)
{
    const auto post = std::make_shared<VKRequestWallPost>();
    post->Message = text;
    // The photo is named by owner and id together, and the link leads to the application's page on
    // the site.
    post->AddPhoto(photo.OwnerID, photo.ID).AddURL(ApplicationPage());
    post->OnSuccess += {this, [completed](const std::string&) { completed(true); }};
    post->OnFail += {this, [completed](const std::string& answer) {
                         completed(false);
                         Log::Error("Wall.post failed. " + answer);
                     }};
    // A transfer error or an unreadable answer reaches neither handler, and still ends the post.
    const auto answered = std::make_shared<bool>(false);
    // The flag is shared through a pointer because the handlers outlive this call. The scheme
    // counts on OnComplete coming after the other two; raised earlier, it would report false ahead
    // of the real result.
    post->OnSuccess += {this, [answered](const std::string&) { *answered = true; }};
    post->OnFail += {this, [answered](const std::string&) { *answered = true; }};
    post->OnComplete += {this, [answered, completed] {
                             if (!*answered)
                                 completed(false);
                         }};
    post->Execute();
}

std::vector<std::string> VkMobile::GetFriendsAppUsersIds() const
{
    std::vector<std::string> ids;
    ids.reserve(friends_app_users.size());
    for (const VKUser& user : friends_app_users)
        ids.push_back(std::to_string(user.ID()));
    return ids;
}

void VkMobile::UpdateSocialActivity()
{
    const auto& done = ProfileInfo::Instance()->socialActivity;
    // Once the joining is on record, VK is not asked again. A negative answer records nothing, so
    // the next call asks anew and notices a player who has joined since.
    if (std::ranges::find(done, SocialAction::joined) != done.end())
        return;
    const std::shared_ptr<VKUser> me = VK::Me();
    if (!me)
        return;
    const auto request = std::make_shared<VKRequestGroupsIsMember>();
    request->GroupID = std::to_string(VKSettings::GroupID());
    request->UserID = me->ID();
    request->OnSuccess += {this, [](bool member) {
                               if (member)
                                   SocialSettings::Instance()->ReportSocialActivity(SocialAction::joined);
                           }};
    request->Execute();
}

void VkMobile::JoinGroup(const std::string& groupId)
{
    const auto request = std::make_shared<VKRequestGroupsJoin>();
    // The id must start with a decimal number that fits an int, as the group ids made in
    // LoginSteps do; stoi throws otherwise, before a request is sent.
    request->GroupID = std::stoi(groupId);
    // The listeners get the id as the caller's own text, so they can match it with the group they
    // asked for.
    request->OnSuccess += {this, [this, groupId](bool) { GroupJoined(groupId); }};
    request->OnFailed += {this, [this](const std::string&) { GroupJoinErrorOccured(); }};
    request->Execute();
}

// Goes by way of VK and its wrapper; the game's own page opens only if OnInviteWindowShow is
// raised in return, which calls ShowInviteWindow below.
void VkMobile::InviteFriend()
{
    VK::ShowInviteWindow();
}

void VkMobile::ShowInviteWindow()
{
    const Ref<FriendInviteListController> controller = FriendInviteListController::Instance();
    // Without a controller there are no rows to fill, so the present page stays open.
    if (!controller)
        return Log::Error("There is no invite page in this scene");
    // Filled before the page is turned, so that it does not open with the rows of an earlier
    // visit.
    controller->Fill();
    GUIPager::SetActivePage("VkFriendInvitation", true, true);
}
