/*
 * Runs the game's VK side: login, friends, payments, invitations, wall posts and the social
 * activity shown on the page. Init first fetches the page's address variables, because the later
 * requests take the application and user ids from them, and then loads the application, the user
 * and the friends before it reports the login. Requests to VK go through Ask, which sends them by
 * the callback pool and suspends the coroutine until the page answers. Other page messages arrive
 * by name through PAGE_MESSAGES. An upload passes its intermediate results through member fields,
 * where an empty one means that the step before it failed.
 */
#include "game/social/web/VKManager.h"

#include "engine/async/Waits.h"
#include "engine/base/Digest.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/content/ComponentType.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/value/Json.h"
#include "engine/widgets/Gui.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/social/SocialSettings.h"
#include "game/social/models/Player.h"
#include "game/social/web/CallbackPool.h"
#include "game/social/web/PageBridge.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/GameData.h"
#include "game/ui/pages/GUIPager.h"

#include <algorithm>

REGISTER_COMPONENT(VKManager);
REGISTER_COMPONENT(VKAuth);

namespace {

// A bit of the mask that account.getAppPermissions answers with.
constexpr int64_t BOOKMARK_PERMISSION = 256;
constexpr int NAME_LENGTH = 20;
// Leaves room for the three dots: a name of 21 letters is cut to 17 and ends up exactly 20 long.
constexpr int SHORTENED_NAME = 17;

} // namespace

// The strings are the names under which the page addresses its messages, so they must match what
// the page is given, as GetUrlVars does with "GetUrlVarsCallback". Entries that ignore the text
// need only the fact that the message came.
const VKManager::PageMessage<VKManager> VKManager::PAGE_MESSAGES[] = {
    {"GiveMoney", [](VKManager& vk, const std::string& text) { vk.GiveMoney(text); }},
    {"OnOrderCancelFail", [](VKManager& vk, const std::string&) { vk.OnOrderCancelFail(); }},
    {"FriendInviteCallback", [](VKManager& vk, const std::string&) { vk.FriendInviteCallback(); }},
    {"GetUrlVarsCallback", [](VKManager& vk, const std::string& text) { vk.GetUrlVarsCallback(text); }},
};

// The first result is kept, so a later change of FirstName or LastName does not show in it.
std::string VKData::FormatName()
{
    if (!_formatNameCache.empty())
        return _formatNameCache;
    std::string name = FirstName + " " + LastName;
    // Counted in letters, not bytes, so that a Cyrillic name is cut between letters.
    if (Text::Length(name) > NAME_LENGTH)
        name = Text::Left(name, SHORTENED_NAME) + "...";
    _formatNameCache = name;
    return name;
}

void VKManager::Construct(Ref<IMessageBrokerGlobal> messageBrokerGlobal, Ref<ProfileInfo> profileInfo,
                          Ref<CorvaneSplashScreen> corvaneSplashScreen)
{
    KeepServices(messageBrokerGlobal, profileInfo, corvaneSplashScreen);
    // Prices arrive with the server's data, so the price table is filled again on each such
    // message. Without a broker it is not subscribed at all.
    if (m_messageBrokerGlobal)
        m_messageBrokerGlobal->Receive<ServerDataReceivedMessage>().Subscribe(
            {this, [this](const ServerDataReceivedMessage&) { PopulatePrices(); }});
}

// Has to run before Init, whose first request needs the page listener and whose later ones need
// the callback pool.
void VKManager::OnWake()
{
    _instance = this;
    ListenToPage<VKManager>(*this, PAGE_MESSAGES);
    callbackPool = CallbackPool::Instance();
    callbackPool->initCallbackQueue();
    Scenes::activeChanged += BIND(OnActiveSceneChanged);
}

void VKManager::OnStart()
{
    Init();
}

void VKManager::OnDestroy()
{
    // The listener goes by the object's name, the same name that GetUrlVars hands the page as the
    // receiver of its answer.
    vendors::HostingPage::Forget(Object().Name());
}

void VKManager::OnActiveSceneChanged(const std::string&)
{
    // Refreshes the friends on entering the hangar. The routine is not awaited, so the scene
    // change does not wait for VK.
    if (GameData::IsHangarScene())
        GetFriendsList();
}

// A missing variable is logged and read as empty text, so the request that wanted it still goes
// out, with an empty value.
std::string VKManager::UrlVar(const std::string& key) const
{
    const auto found = url_vars.find(key);
    if (found != url_vars.end())
        return found->second;
    Logger::Error("[VKManager] " + key + " not found in url_vars!");
    return "";
}

// The order matters: apps.get and users.get need the address variables, and the player is built
// from MyData, which GetUserInfo fills through its callback. Each step waits for its answer
// without a time limit, so one that stays silent holds back the login.
Routine VKManager::Init()
{
    co_await GetUrlVars();
    co_await GetAppInfo();
    co_await GetUserInfo([](const std::shared_ptr<VKData>& data) { MyData = data; });
    co_await GetFriendsList();
    // AvatarUrl reads MyData too, so it may be called only now. Without MyData the login is still
    // reported, but no player is made.
    if (MyData)
        player = std::make_shared<Tanks::Models::Player>(Tanks::Models::Social{
            SocialPlatform::Vkontakte, MyData->ViewerId, MyData->FirstName, MyData->LastName, AvatarUrl()});
    LoginSucceed(this);
}

/// The page gives the variables of its address.
Routine VKManager::GetUrlVars()
{
    // Lowered before the call, so that an earlier answer cannot end this wait and a quick one is
    // not wiped out.
    urlVarsLoaded = false;
    PageBridge::Call("getUrlVars", {Object().Name(), "GetUrlVarsCallback"});
    co_await PageBridge::Answer("getUrlVars", [this] { return urlVarsLoaded; });
}

void VKManager::GetUrlVarsCallback(const std::string& text)
{
    const std::optional<std::map<std::string, Value>> vars = PageBridge::ParseObject(text);
    url_vars.clear();
    // Values that are not text are kept as their JSON, so a number 5 becomes "5".
    if (vars)
        for (const auto& [key, value] : *vars)
            url_vars[key] = value.IsText() ? value.TextOr("") : Json::Write(value);
    // Raised even when the text was no JSON object; the variables are then empty, but Init goes on
    // instead of waiting forever.
    urlVarsLoaded = true;
}

// Turns a callback request into an awaitable one. The method and parameters are taken by value
// because the coroutine outlives the caller's expression.
Task<Value> VKManager::Ask(std::string method, ValueDictionary parameters)
{
    // Shared between the callback and this coroutine, so it stays valid whichever of them ends
    // first. The optional tells "no answer yet" from an answer that is itself null.
    const auto answer = std::make_shared<std::optional<Value>>();
    VKApiCall(method, parameters, Delegate<const Value&, Callback&>::Unowned([answer](const Value& result, Callback&) {
                  *answer = result;
              }));
    co_await PageBridge::Answer("the VK method " + method, [answer] { return answer->has_value(); });
    co_return answer->value_or(Value());
}

Routine VKManager::GetAppInfo()
{
    const Value answer = co_await Ask("apps.get", {{"app_id", UrlVar("api_id")}});
    const Value& items = answer["response"]["items"];
    // Null when VK lists no application. CheckGroupMembership later takes the group's id from
    // here.
    app_info = items.IsList() && items.Count() > 0 ? items[0] : Value();
}

Routine VKManager::GetUserInfo(Delegate<const std::shared_ptr<VKData>&> completed)
{
    const Value answer =
        co_await Ask("users.get", {{"user_ids", UrlVar("viewer_id")}, {"fields", "first_name, photo, last_name"}});
    const Value& user = answer["response"][0];
    const auto data = std::make_shared<VKData>();
    // The id may come as "uid" or as "id"; the first is preferred. Writing it as JSON turns a
    // numeric 42 into the text "42".
    data->ViewerId = user["uid"].IsNull() ? Json::Write(user["id"]) : Json::Write(user["uid"]);
    data->FirstName = user["first_name"].TextOr("");
    data->LastName = user["last_name"].TextOr("");
    data->Photo = user["photo"].TextOr("");
    if (completed)
        completed(data);
}

Routine VKManager::GetFriendsList()
{
    const Value answer = co_await Ask("friends.getAppUsers", {});
    // Cleared only after the answer has come, so the old list stays readable during the request.
    friends_app_users.clear();
    for (const Value& id : answer["response"].Items())
        friends_app_users.push_back(id.IsText() ? id.TextOr("") : Json::Write(id));
    // The player's own id closes the list; GetFriendsAppUsersIds takes it out again for callers
    // that want friends alone.
    friends_app_users.push_back(UrlVar("viewer_id"));
}

std::vector<std::string> VKManager::GetFriendsAppUsersIds() const
{
    std::vector<std::string> ids = friends_app_users;
    // Works on a copy, so the stored list keeps the player's id. Before the player exists there is
    // no uid to compare with, and the copy is returned whole.
    if (const auto social = player ? player->social : std::nullopt)
        if (const auto own = std::ranges::find(ids, social->uid); own != ids.end())
            ids.erase(own);
    return ids;
}

std::string VKManager::AvatarUrl() const
{
    const std::string photo = MyData ? MyData->Photo : "";
    // The prefix is 7 characters long; only the scheme changes, and the rest of the address stays
    // as it was. Without MyData the result is empty.
    return photo.starts_with("http://") ? "https://" + photo.substr(7) : photo;
}

// The server's names differ from the page's: viewer_id goes out as "vkontakte" and auth_key as
// "signature". All three values exist only after GetUrlVars has been answered.
OrderedMap<std::string, std::string> VKManager::GetAuthParams() const
{
    OrderedMap<std::string, std::string> params;
    params.Set("vkontakte", UrlVar("viewer_id"));
    params.Set("api_id", UrlVar("api_id"));
    params.Set("signature", UrlVar("auth_key"));
    return params;
}

void VKManager::PopulatePrices()
{
    if (!GameData::socialPrices)
        return;
    // Overwrites known items and adds new ones, but removes none; a value that is no number
    // becomes a price of 0.
    for (const auto& [key, value] : *GameData::socialPrices)
        Prices[key] = SocialPrice{static_cast<float>(value.LongOr(0)), SocialCurrency::Vote};
}

SocialPrice VKManager::GetPriceById(const std::string& itemId) const
{
    const auto price = Prices.find(itemId);
    // An unknown item costs 0 votes, which a caller cannot tell from an item priced at 0.
    return price == Prices.end() ? SocialPrice{0, SocialCurrency::Vote} : price->second;
}

void VKManager::ShowPayment(const std::string& itemId)
{
    PageBridge::Call("BuyMoney", {itemId});
}

// The message's text is not read: the waiting indicator is taken down and the profile is saved to
// the server.
void VKManager::GiveMoney(const std::string&)
{
    if (m_corvaneSplashScreen)
        m_corvaneSplashScreen->SetActiveWaitingIndicator(false);
    m_profileInfo->SaveToServer();
}

void VKManager::OnOrderCancelFail()
{
    if (m_corvaneSplashScreen)
        m_corvaneSplashScreen->SetActiveWaitingIndicator(false);
}

void VKManager::InviteFriend()
{
    PageBridge::LeaveFullScreen(true);
    PageBridge::Call("ShowInvite");
}

void VKManager::FriendInviteCallback()
{
    // The page goes back only once the server has granted the fuel; when no bonus is on offer or
    // the request fails, the player stays where he is.
    PageBridge::RequestInviteFuel([] { GUIPager::Back(); });
}

void VKManager::PostNewLevelToWall()
{
    const int level = m_profileInfo->Level();
    // Levels count from 1 and the pictures from 0: with 30 pictures, level 30 takes index 29 and
    // level 31 has none. Testing for less than 1 first keeps a negative level from becoming a huge
    // size_t.
    if (!GameData::vkImagesLevels || level < 1 || static_cast<size_t>(level) > GameData::vkImagesLevels->size())
        return Logger::Info(Format("There is no VK picture for the level {0}", level));
    const Value& picture = (*GameData::vkImagesLevels)[level - 1];
    PageBridge::Call("PostToWall",
                     {std::to_string(level), picture.IsText() ? picture.TextOr("") : Json::Write(picture)});
}

void VKManager::PostAchievement(AchievementsIds::Id achievement, const std::string& text)
{
    PageBridge::LeaveFullScreen();
    // The achievements' names are theirs to give; until then an achievement is known by its number.
    const std::string key = std::to_string(static_cast<int>(achievement));
    const Value* picture = GameData::vkImagesAchievements ? GameData::vkImagesAchievements->Find(key) : nullptr;
    if (!picture)
        return Logger::Info("There is no VK picture for the achievement " + key);
    PageBridge::Call("PostAchievementToWall", {picture->IsText() ? picture->TextOr("") : Json::Write(*picture), text});
}

/// The post's outcome comes later; the caller hears at once that nothing is done yet.
void VKManager::Post(const std::string& text, const std::shared_ptr<Texture>& picture, Delegate<bool> completed)
{
    PostToWall(text, picture);
    if (completed)
        completed(false);
}

/// The saved photo, with the application's page, goes to the user's wall.
Routine VKManager::PostToWall(std::string text, std::shared_ptr<Texture> picture)
{
    if (m_corvaneSplashScreen)
        m_corvaneSplashScreen->SetActiveWaitingIndicator(true);
    // Stays empty unless the upload succeeds, which is how the code below knows the outcome.
    const auto saved = std::make_shared<std::optional<std::string>>();
    co_await UploadImage(picture,
                         Delegate<const std::string&>::Unowned([saved](const std::string& json) { *saved = json; }),
                         [](const std::string& why) { PageBridge::LogToConsole(why); });
    if (m_corvaneSplashScreen)
        m_corvaneSplashScreen->SetActiveWaitingIndicator(false);
    const std::optional<std::string>& written = *saved;
    // Checked after the indicator is taken down, so a failed upload does not leave it on the
    // screen.
    if (!written)
        co_return;
    const Value photo = Json::Parse(*written).value_or(Value())["response"][0];
    // VK takes attachments as one comma-separated text: an owner 5 with a photo 7 gives
    // "photo5_7", followed by a comma and the application's address.
    const std::string attachment = "photo" + Json::Write(photo["owner_id"]) + "_" + Json::Write(photo["id"]) +
                                   ",https://vk.com/app" + UrlVar("api_id");
    co_await Ask("wall.post", {{"message", text}, {"attachments", attachment}});
}

// Asks for an address, uploads to it and saves the photo, each step only if the one before left
// its result. Exactly one of the two delegates is called at the end, and both must be set. The
// fields hold one upload at a time, so a second must not start before the first has ended.
Routine VKManager::UploadImage(std::shared_ptr<Texture> picture, Delegate<const std::string&> success,
                               Delegate<const std::string&> failure)
{
    // Without this the results of an earlier upload would pass for those of this one, and a failed
    // step would go unnoticed.
    photoJson.clear();
    uploadResponse.clear();
    uploadUrl.clear();
    co_await GetUploadUrl();
    if (!uploadUrl.empty())
        co_await Upload(picture);
    // An upload that failed left no text to parse, so it reads as an empty photo and there is
    // nothing to commit.
    if (!Json::Parse(uploadResponse).value_or(Value())["photo"].TextOr("").empty())
        co_await CommitUpload();
    if (photoJson.empty())
        failure("Error uploading photo");
    else
        success(photoJson);
}

Routine VKManager::GetUploadUrl()
{
    const Value answer = co_await Ask("photos.getWallUploadServer", {{"access_token", UrlVar("access_token")}});
    uploadUrl = answer["response"]["upload_url"].TextOr("");
}

Routine VKManager::Upload(std::shared_ptr<Texture> picture)
{
    Logger::Info("Upload to the wall's upload host");
    const std::string image = picture ? Base64::Encode(picture->EncodeJpeg()) : "";
    // The game's server gets the upload address and the picture as Base64 text of a JPEG; a
    // missing picture is sent as empty text. On an error uploadResponse stays empty, which stops
    // UploadImage before the commit.
    const Http::Response answer = co_await Http::Ask("/upload/vk/wall", {{"uploadUrl", uploadUrl}, {"image", image}});
    if (!answer.HaveErrors()) {
        Logger::Info(answer.Text());
        uploadResponse = answer.Text();
    }
}

Routine VKManager::CommitUpload()
{
    const Value upload = Json::Parse(uploadResponse).value_or(Value());
    // The server, photo and hash values go back to VK just as the upload host gave them.
    const Value answer = co_await Ask("photos.saveWallPhoto", {{"server", upload["server"]},
                                                               {"photo", upload["photo"]},
                                                               {"hash", upload["hash"]},
                                                               {"access_token", UrlVar("access_token")}});
    // The whole answer is kept, not just its response, because PostToWall looks for the photo
    // under "response". Empty text marks the failure.
    photoJson = answer.Has("response") ? Json::Write(answer) : "";
}

void VKManager::UpdateSocialActivity()
{
    SocialActivity();
}

// Checks with VK only the actions that the profile does not yet hold, one after another, and
// reports each newly found one. Sharing is not asked about: it is taken from the profile alone.
// The page gets all four flags at the end, whether or not anything changed.
Routine VKManager::SocialActivity()
{
    const auto& done = m_profileInfo->socialActivity;
    const auto has = [&done](SocialAction action) { return std::ranges::find(done, action) != done.end(); };
    // Local copies, so that the page sees an action found just now without waiting for the profile
    // to hold it.
    bool joined = has(SocialAction::joined);
    bool bookmarked = has(SocialAction::bookmarked);
    bool invited = has(SocialAction::invited);
    const bool shared = has(SocialAction::shared);
    const auto report = [](SocialAction action) { SocialSettings::Instance()->ReportSocialActivity(action); };

    // One holder serves the three checks: a bool is stored as 0 or 1, the friends as their count.
    // It is reset before the second and the third, so that neither can read the result of the one
    // before.
    const auto answer = std::make_shared<std::optional<int64_t>>();
    if (!joined) {
        co_await CheckGroupMembership(Delegate<bool>::Unowned([answer](bool member) { *answer = member; }));
        if (answer->value_or(0)) {
            report(SocialAction::joined);
            joined = true;
        }
    }
    if (!bookmarked) {
        answer->reset();
        co_await CheckPermissions(BOOKMARK_PERMISSION,
                                  Delegate<bool>::Unowned([answer](bool granted) { *answer = granted; }));
        if (answer->value_or(0)) {
            report(SocialAction::bookmarked);
            bookmarked = true;
        }
    }
    if (!invited) {
        answer->reset();
        co_await GetFriendsAppUsersCount(Delegate<int>::Unowned([answer](int count) { *answer = count; }));
        // Three friends in the game are needed: a count of 2 is not enough.
        if (answer->value_or(0) > 2) {
            report(SocialAction::invited);
            invited = true;
        }
    }
    // JSON is also a valid script literal, so the flags can be put straight into the call.
    PageBridge::Evaluate(
        Format("updateSocialActivity({0});",
               Json::Write(ValueDictionary{
                   {"shared", shared}, {"invited", invited}, {"joined", joined}, {"bookmarked", bookmarked}})));
}

Routine VKManager::CheckGroupMembership(Delegate<bool> completed)
{
    const Value answer =
        co_await Ask("groups.isMember", {{"user_id", UrlVar("viewer_id")}, {"group_id", app_info["author_group"]}});
    const Value& response = answer["response"];
    // VK may answer with an object, where a "member" of 1 means yes, or with a bare value. An
    // answer without a response counts as not being a member.
    completed(response.IsDictionary() ? response["member"].LongOr(0) == 1 : response.BoolOr(false));
}

Routine VKManager::CheckPermissions(int64_t bits, Delegate<bool> completed)
{
    const Value answer = co_await Ask("account.getAppPermissions", {});
    // An answer without a number is read as a mask of 0, with no bit set.
    completed(HasPermissions(answer["response"].LongOr(0), bits));
}

Routine VKManager::GetFriendsAppUsersCount(Delegate<int> completed)
{
    // Asked anew instead of counting friends_app_users, which also holds the player and would give
    // one too many.
    const Value answer = co_await Ask("friends.getAppUsers", {});
    completed(static_cast<int>(answer["response"].Count()));
}

void VKManager::VKApiCall(const std::string& functionName, const ValueDictionary& parameters,
                          Delegate<const Value&, Callback&> action)
{
    // The page takes the parameters as JSON text. The callback is disposable, so each request gets
    // one of its own; the pool must have been set by OnWake.
    PageBridge::CallThroughCallback(*callbackPool, functionName, Json::Write(Value(parameters)), std::move(action));
}

void VKAuth::OnStart()
{
    if (m_corvaneSplashScreen)
        m_corvaneSplashScreen->SetActiveWaitingIndicator(false);
}

void VKAuth::EnableButtons(bool enabled)
{
    // The buttons are grouped by interface; when the current one has no group, nothing is
    // switched.
    const auto set = ButtonsSets.find(GameData::CurInterface());
    if (set == ButtonsSets.end())
        return;
    for (const Ref<SceneObject>& button : set->second)
        if (button)
            button->SetActive(enabled);
}

bool VKAuth::Button(const std::string& label)
{
    const Vector2 size = Gui::Measure(label, Gui::Skin().button);
    // The width is at most 200 and the height at least 24: a label measuring 250 by 18 gets a
    // button of 200 by 24.
    return Gui::Button({0, 0, std::min(size.x, 200.0f), std::max(size.y, 24.0f)}, label);
}
