/*
 * Connects the game to the Odnoklassniki page that hosts it. OdnoklassnikiWebplayerAPI turns typed
 * calls into calls of the page's scripts, and Odnoklassniki builds the social service on it.
 * Answers come back in two ways: by method name through PAGE_MESSAGES, or by number through a
 * callback from the shared pool. Init waits for the launch parameters, the profile and the friends
 * before it reports the login. Longer jobs, such as posting a picture or checking the group, are
 * coroutines that wait until a callback has filled a shared slot.
 */
#include "game/social/web/Odnoklassniki.h"

#include "engine/async/Waits.h"
#include "engine/base/Digest.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/content/ComponentType.h"
#include "engine/device/Config.h"
#include "engine/render/Texture.h"
#include "engine/value/Json.h"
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
#include "game/ui/localisation/Localizer.h"

#include <algorithm>

namespace SocialNetworks {

REGISTER_COMPONENT(OdnoklassnikiWebplayerAPI);
REGISTER_COMPONENT(Odnoklassniki);

namespace {

// GetAppParametersCallback uses these keys twice: to mask the raw text by value and to blank the
// listed entries by key.
const std::vector<std::string> SECRETS = {"session_key", "auth_sig"};

std::string SiteUrl()
{
    // A site address set on its own wins; otherwise it is derived from the server's address.
    return Config::GetText("ok.site_url", Config::GetText("server.url") + "/ok/site");
}

} // namespace

// The page's script interface.

std::string
OdnoklassnikiWebplayerAPI::StringDictionaryToJSON(const std::vector<std::pair<std::string, std::string>>& map)
{
    // The writer escapes what the page must not take for the end of a string: a quote, a backslash, a line break.
    ValueDictionary object;
    for (const auto& [key, value] : map)
        object.Set(key, value);
    return Json::Write(object);
}

void OdnoklassnikiWebplayerAPI::CallApiMethod(const std::vector<std::pair<std::string, std::string>>& parameters,
                                              const std::string& objectName, const std::string& answerMethod)
{
    // The answer comes back as a page message to the named object, so for this service
    // answerMethod has to be one of the names in PAGE_MESSAGES.
    PageBridge::Call("OKAPIWrapper.callApi", {StringDictionaryToJSON(parameters), objectName, answerMethod});
}

void OdnoklassnikiWebplayerAPI::JSgetPageInfo()
{
    PageBridge::Call("FAPI.UI.getPageInfo");
}

void OdnoklassnikiWebplayerAPI::JSscrollToTop()
{
    PageBridge::Call("FAPI.UI.scrollToTop");
}

void OdnoklassnikiWebplayerAPI::JSsetWindowSize(int width, int height)
{
    PageBridge::Call("FAPI.UI.setWindowSize", {int64_t{width}, int64_t{height}});
}

void OdnoklassnikiWebplayerAPI::JSshowInvite(const std::string& text, const std::string& parameters,
                                             const std::string& selectedUids)
{
    PageBridge::Call("FAPI.UI.showInvite", {text, parameters, selectedUids});
}

void OdnoklassnikiWebplayerAPI::JSshowNotification(const std::string& text, const std::string& parameters,
                                                   const std::string& selectedUids)
{
    PageBridge::Call("FAPI.UI.showNotification", {text, parameters, selectedUids});
}

void OdnoklassnikiWebplayerAPI::JSshowPayment(const std::string& name, const std::string& description,
                                              const std::string& code, int price, const std::string& options,
                                              const std::string& attributes, const std::string& currency,
                                              const std::string& callback)
{
    // The page's function takes its arguments by position, and most of them are strings, so the
    // compiler does not notice two that are swapped.
    PageBridge::Call("FAPI.UI.showPayment",
                     {name, description, code, int64_t{price}, options, attributes, currency, callback});
}

void OdnoklassnikiWebplayerAPI::JSshowPermissions(const std::vector<std::string>& permissions)
{
    std::string list = "[";
    for (const std::string& permission : permissions)
        list += "\"" + permission + "\",";
    // Each name leaves a comma behind it, and the last one is dropped: A and B give ["A","B", and
    // then ["A","B"]. Without permissions only the bracket is there, nothing is removed and the
    // result is [].
    if (list.back() == ',')
        list.pop_back();
    PageBridge::Call("FAPI.UI.showPermissions", {list + "]"});
}

void OdnoklassnikiWebplayerAPI::GetUrlVars()
{
    PageBridge::Call("getUrlVars");
}

void OdnoklassnikiWebplayerAPI::Publish(const std::string& description, const std::string& message,
                                        const std::string& JSONAttachment, const std::string& JSONActionLinks)
{
    PageBridge::Call("publish", {description, message, JSONAttachment, JSONActionLinks});
}

void OdnoklassnikiWebplayerAPI::APIMethodCallback(const std::string& text)
{
    // Only logs. Odnoklassniki has its own version of this and of JSMethodCallback, while the
    // messages GetUrlVarsCallback and PublishCallback end in the versions below.
    PageBridge::LogToConsole("APIMethodCallback: " + text);
}

void OdnoklassnikiWebplayerAPI::JSMethodCallback(const std::string& text)
{
    PageBridge::LogToConsole("JSMethodCallback: " + text);
}

void OdnoklassnikiWebplayerAPI::GetUrlVarsCallback(const std::string& text)
{
    PageBridge::LogToConsole("GetUrlVarsCallback: " + text);
}

void OdnoklassnikiWebplayerAPI::PublishCallback(const std::string& text)
{
    PageBridge::LogToConsole("PublishCallback: " + text);
}

// The service.

const Odnoklassniki::PageMessage<Odnoklassniki> Odnoklassniki::PAGE_MESSAGES[] = {
    {"GetAppParametersCallback", [](Odnoklassniki& ok, const std::string& text) { ok.GetAppParametersCallback(text); }},
    {"GetProfileInfoCallback", [](Odnoklassniki& ok, const std::string& text) { ok.GetProfileInfoCallback(text); }},
    {"FriendInviteCallback", [](Odnoklassniki& ok, const std::string& text) { ok.FriendInviteCallback(text); }},
    {"APIMethodCallback", [](Odnoklassniki& ok, const std::string& text) { ok.APIMethodCallback(text); }},
    {"JSMethodCallback", [](Odnoklassniki& ok, const std::string& text) { ok.JSMethodCallback(text); }},
    {"GetUrlVarsCallback", [](Odnoklassniki& ok, const std::string& text) { ok.GetUrlVarsCallback(text); }},
    {"PublishCallback", [](Odnoklassniki& ok, const std::string& text) { ok.PublishCallback(text); }},
};

void Odnoklassniki::Construct(Ref<IMessageBrokerGlobal> messageBrokerGlobal, Ref<ProfileInfo> profileInfo,
                              Ref<CorvaneSplashScreen> corvaneSplashScreen)
{
    KeepServices(messageBrokerGlobal, profileInfo, corvaneSplashScreen);
    // The services are kept even without a broker; what is lost is the filling of the prices when
    // server data arrives.
    if (!m_messageBrokerGlobal)
        return Logger::Error("Odnoklassniki.Construct  m_messageBrokerGlobal is null");
    m_messageBrokerGlobal->Receive<ServerDataReceivedMessage>().Subscribe(
        {this, [this](const ServerDataReceivedMessage&) { PopulatePrices(); }});
}

void Odnoklassniki::OnWake()
{
    // The messages are registered before Init sends requests that name them.
    ListenToPage<Odnoklassniki>(*this, PAGE_MESSAGES);
    callbackPool = CallbackPool::Instance();
    // This empties and refills the pool, so it has to precede the first call that takes a
    // callback, which is the friends request in Init.
    callbackPool->initialize();
    Init();
}

void Odnoklassniki::OnDestroy()
{
    // Ends the page's messages to this object, whose handlers would otherwise work on a destroyed
    // component.
    vendors::HostingPage::Forget(Object().Name());
}

Routine Odnoklassniki::Init()
{
    GetAppParameters();
    GetProfileInfo();
    // One wait covers both answers, in whatever order they come. The flags are looked at once a
    // second, so the login may go on up to about a second after the later answer.
    PageBridge::Awaited launch("getAppParams and users.getCurrentUser");
    while (!launch.By(app_parameters_loaded && profile_loaded))
        co_await Seconds(1);
    GetFriendsAppUsers();
    co_await PageBridge::Answer("the friends who play", [this] { return friends_loaded; });
    // Uid reads the launch parameters and the other fields the profile, so both have to be in
    // before the player is made.
    player = std::make_shared<Tanks::Models::Player>(
        Tanks::Models::Social{SocialPlatform::Odnoklassniki, Uid(), PageBridge::TextIn(profile_info, "first_name"),
                              PageBridge::TextIn(profile_info, "last_name"), AvatarUrl()});
    LoginSucceed(this);
}

void Odnoklassniki::GetAppParameters()
{
    PageBridge::Call("OKAPIWrapper.getAppParams", {Object().Name(), "GetAppParametersCallback"});
}

void Odnoklassniki::GetProfileInfo()
{
    // Goes through the page's general interface call, and the answer returns by name to
    // GetProfileInfoCallback, not through the pool.
    CallApiMethod({{"method", "users.getCurrentUser"}}, Object().Name(), "GetProfileInfoCallback");
}

/// The friends who play, through the page's interface call.
void Odnoklassniki::GetFriendsAppUsers()
{
    // The flag is lowered before the request, so that Init's wait cannot end on the result of an
    // earlier one.
    friends_loaded = false;
    callByCallbackAndParams("FAPI.Client.call", R"({"method":"friends.getAppUsers"})",
                            {this, [this](const Value& result, Callback&) {
                                 // The old list is cleared only when the new one is there, so
                                 // readers keep the former friends while the request is under way.
                                 friends.clear();
                                 // Each bare id is wrapped as {"uid": id}, the form that
                                 // GetFriendsAppUsersIds reads.
                                 for (const Value& uid : result["data"]["uids"].Items())
                                     friends.push_back(ValueDictionary{{"uid", uid}});
                                 friends_loaded = true;
                             }});
}

void Odnoklassniki::GetAppParametersCallback(const std::string& text)
{
    app_params = PageBridge::ParseObject(text);
    // The secrets are taken from the parsed parameters, so parsing has to come before the raw text
    // is logged.
    const std::vector<std::string> secrets = PageBridge::TextsIn(app_params, SECRETS);
    PageBridge::LogToConsole("App parameters string: " + PageBridge::Masked(text, secrets));
    // The second log lists the parameters one by one. Here a secret is recognised by its key and
    // shown as ***, whatever its value is.
    std::string pairs = "App parameters dictionary: ";
    if (app_params)
        for (const auto& [key, value] : *app_params)
            pairs += "\n" + key + ": " +
                     (std::ranges::find(SECRETS, key) != SECRETS.end()
                          ? "***"
                          : (value.IsText() ? value.TextOr("") : Json::Write(value)));
    PageBridge::LogToConsole(pairs);
    // Set even when the text could not be parsed, because Init waits for an answer and not for a
    // good one.
    app_parameters_loaded = true;
}

void Odnoklassniki::GetProfileInfoCallback(const std::string& text)
{
    PageBridge::LogToConsole(text);
    // The profile has to be in place before the flag is raised, since Init builds the player from
    // it.
    profile_info = PageBridge::ParseObject(text);
    profile_loaded = true;
}

std::string Odnoklassniki::Uid() const
{
    // The id comes from the launch parameters and not from the profile, so it is known before the
    // profile has arrived.
    return PageBridge::TextIn(app_params, "logged_user_id");
}

std::string Odnoklassniki::AvatarUrl() const
{
    return PageBridge::TextIn(profile_info, "pic_1");
}

OrderedMap<std::string, std::string> Odnoklassniki::GetAuthParams() const
{
    OrderedMap<std::string, std::string> params;
    params.Set("odnoklassniki", Uid());
    // The real values go out here for the server to check, while the logs show them masked.
    params.Set("session_key", PageBridge::TextIn(app_params, "session_key"));
    params.Set("signature", PageBridge::TextIn(app_params, "auth_sig"));
    return params;
}

/// A second delivery of the options replaces an id's item, so that each id has one.
void Odnoklassniki::PopulatePrices()
{
    if (!GameData::socialPrices)
        return;
    for (const auto& [key, value] : *GameData::socialPrices) {
        // The value is the price itself, and the key serves both as the game's item id and as the
        // code given to the page. An entry {"gold": 30} becomes an item with the id "gold", its
        // localised name and the price 30.
        SocialGoods item{key, Localizer::GetText(key), {static_cast<float>(value.LongOr(0)), SocialCurrency::Ok}};
        const auto same = std::ranges::find(items, key, &SocialGoods::id);
        if (same == items.end())
            items.push_back(std::move(item));
        else
            *same = std::move(item);
    }
}

SocialPrice Odnoklassniki::GetPriceById(const std::string& itemId) const
{
    const auto item = std::ranges::find(items, itemId, &SocialGoods::id);
    if (item == items.end()) {
        Logger::Error("Error. Odnoklassniki.GetPriceById Not found item_id=" + itemId + " Return SocialPrice = 0");
        // A zero price is also the answer for an unknown item, and only the error in the log tells
        // the two apart.
        return SocialPrice{0, SocialCurrency::Ok};
    }
    return item->price;
}

void Odnoklassniki::ShowPayment(const std::string& itemId)
{
    const auto item = std::ranges::find(items, itemId, &SocialGoods::id);
    if (item == items.end())
        return Logger::Error("Error. Odnoklassniki.ShowPayment Not found item_id=" + itemId + " Skip SshowPayment");
    // The price is held as a float, but the page takes a whole number. The last two arguments are
    // the currency and the callback flag of JSshowPayment.
    JSshowPayment(item->name, "", item->id, static_cast<int>(item->price.value), "", "", "ok", "true");
    // The waiting ends as soon as the dialog has been asked for. The result comes later, through
    // JSMethodCallback.
    if (m_corvaneSplashScreen)
        m_corvaneSplashScreen->SetActiveWaitingIndicator(false);
}

void Odnoklassniki::JSMethodCallback(const std::string& text)
{
    PageBridge::LogToConsole(text);
    const std::optional<std::map<std::string, Value>> answer = PageBridge::ParseObject(text);
    // Other interface methods report here as well, so the name of the method is checked before the
    // result is read as that of a payment.
    if (PageBridge::TextIn(answer, "method") != "showPayment")
        return;
    PageBridge::LogToConsole("Payment response received");
    // Only a paid purchase saves the profile; a refused or cancelled one leaves it alone.
    if (PageBridge::TextIn(answer, "result") == "ok")
        m_profileInfo->SaveToServer();
}

void Odnoklassniki::APIMethodCallback(const std::string& text)
{
    Logger::Info("OKAPIExample APICALLBACK: " + text);
}

void Odnoklassniki::InviteFriend()
{
    PageBridge::LeaveFullScreen();
    // The answer comes by name to FriendInviteCallback, and no callback of the pool is used.
    PageBridge::Call("inviteFriend", {Object().Name(), "FriendInviteCallback", Localizer::GetText("textVkInvitation")});
}

void Odnoklassniki::FriendInviteCallback(const std::string& text)
{
    const std::optional<std::map<std::string, Value>> answer = PageBridge::ParseObject(text);
    PageBridge::LogToConsole(text);
    const std::string result = PageBridge::TextIn(answer, "result");
    // A missing result counts as a cancelled invitation. Any other text is taken as success and
    // leads to the request for fuel.
    if (result.empty() || result == "cancel")
        return PageBridge::LogToConsole("Error while friends invite");
    PageBridge::RequestInviteFuel(
        [] { PageBridge::LogToConsole(Format("Fuel increased by {0}", GameData::fuelForInvite)); });
}

std::string Odnoklassniki::GamePage() const
{
    // The store flags are taken out of the game's value before it is turned into a name, so a game
    // combined with AmazonBuild leads to the same page as the plain game.
    return SiteUrl() + "/game/" + EnumName(GameData::CurrentGame() & ~(Game::AmazonBuild | Game::CNBuild));
}

void Odnoklassniki::PostNewLevelToWall()
{
    PageBridge::LeaveFullScreen();
    PageBridge::Call("OKAPIWrapper.new_level", {int64_t{m_profileInfo->Level()}});
}

void Odnoklassniki::PostAchievement(AchievementsIds::Id achievement, const std::string& text)
{
    PageBridge::LeaveFullScreen();
    // The achievement is sent as the number of its enum value, and the link to the game is joined
    // to the text, as in the wall post.
    PageBridge::Call("OKAPIWrapper.achievement_report",
                     {int64_t{static_cast<int>(achievement)}, text + " " + GamePage()});
}

void Odnoklassniki::CheckPermission()
{
    callByCallbackAndParams("FAPI.Client.call", R"({"method":"users.hasAppPermission","ext_perm":"PHOTO_CONTENT"})",
                            {this, [this](const Value& result, Callback&) {
                                 // An answer without a readable "data" counts as a missing
                                 // permission, so in doubt the player is asked.
                                 if (!result["data"].BoolOr(false))
                                     JSshowPermissions({"PHOTO_CONTENT"});
                             }});
}

/// The post's outcome comes later; the caller hears at once that nothing is done yet.
void Odnoklassniki::Post(const std::string& text, const std::shared_ptr<Texture>& picture, Delegate<bool> completed)
{
    CheckPermission();
    UploadImage(picture, text);
    if (completed)
        completed(false);
}

std::optional<std::string> Odnoklassniki::PhotoToken(const Value& answer)
{
    std::optional<std::string> token;
    // The photos are keyed by an id not known beforehand, so all entries are walked and the last
    // one decides. With one photo that is its token. No photos, or a last entry without a token,
    // give no value.
    for (const auto& [id, photo] : answer["photos"].Entries()) {
        const std::string text = photo["token"].TextOr("");
        token = text.empty() ? std::nullopt : std::optional(text);
    }
    return token;
}

// Both arguments are taken by value, because the coroutine goes on after Post has returned and
// references into the caller would no longer hold.
Routine Odnoklassniki::UploadImage(std::shared_ptr<Texture> picture, std::string text)
{
    if (m_corvaneSplashScreen)
        m_corvaneSplashScreen->SetActiveWaitingIndicator(true);
    // The slot is shared by the coroutine and the callback, so it lives as long as either needs
    // it. No value means that no answer has come; a value without text means an answer without an
    // address.
    const auto uploadUrl = std::make_shared<std::optional<std::string>>();
    callByCallbackAndParams("FAPI.Client.call", R"({"method":"photosV2.getUploadUrl","aid":"other"})",
                            {this, [uploadUrl](const Value& result, Callback&) {
                                 // The page may give embedded objects as quoted texts.
                                 std::string written = Json::Write(result);
                                 written = Text::Replace(Text::Replace(written, "\"{", "{"), "}\"", "}");
                                 // If the text no longer parses after the quotes are taken away,
                                 // the answer is read in its original form.
                                 const std::optional<Value> unquoted = Json::Parse(written);
                                 *uploadUrl = (unquoted ? *unquoted : result)["data"]["upload_url"].TextOr("");
                             }});
    // The wait ends with the answer, not with a usable address. An answer without one also fills
    // the slot and is sorted out below.
    while (!uploadUrl->has_value())
        co_await Seconds(0.1f);

    // Stays without a value when there is no address, when the request fails or when the reply
    // holds no token, so one test further down covers all three.
    std::optional<std::string> token;
    const std::string url = uploadUrl->value_or(std::string());
    if (!url.empty()) {
        const std::string image = picture ? Base64::Encode(picture->EncodeJpeg()) : "";
        // The game's server sends the picture on to the given address and passes back the reply,
        // in which PhotoToken looks for the token.
        const Http::Response answer = co_await Http::Ask("/upload/ok/wall", {{"uploadUrl", url}, {"image", image}});
        if (!answer.HaveErrors())
            token = PhotoToken(answer.Data());
    }
    // This stands before the test of the token, so the indicator goes off after a failure as well
    // as after a success.
    if (m_corvaneSplashScreen)
        m_corvaneSplashScreen->SetActiveWaitingIndicator(false);
    if (!token)
        co_return PageBridge::LogToConsole("Error uploading photo");
    PageBridge::LeaveFullScreen();
    // The page receives the token in place of a picture address, together with the text and the
    // link to the game.
    PageBridge::Call("OKAPIWrapper.post", {text + " " + GamePage(), *token});
}

void Odnoklassniki::UpdateSocialActivity()
{
    SocialActivity();
}

Routine Odnoklassniki::SocialActivity()
{
    // The list is read through a reference, but what is needed from it is copied into the three
    // flags before the first wait. Later changes to the profile do not alter this run.
    const auto& done = m_profileInfo->socialActivity;
    const auto has = [&done](SocialAction action) { return std::ranges::find(done, action) != done.end(); };
    bool joined = has(SocialAction::joined);
    const bool invited = has(SocialAction::invited);
    const bool shared = has(SocialAction::shared);
    // The page is asked about the group only while the profile does not record the joining, which
    // spares a request on later runs.
    if (!joined) {
        const auto member = std::make_shared<std::optional<bool>>();
        // The delegate has no owner, as it touches only the shared slot and not this object.
        CheckGroupMembership(Delegate<bool>::Unowned([member](bool isMember) { *member = isMember; }));
        co_await Until([member] { return member->has_value(); });
        if (member->value_or(false)) {
            // A membership found for the first time is reported here and also counts in the update
            // below, so the page need not wait for the profile to change.
            SocialSettings::Instance()->ReportSocialActivity(SocialAction::joined);
            joined = true;
        }
    }
    // JSON is also a valid script expression, so the text can stand directly as the argument. A
    // player who has shared, has not invited and was just found in the group gives shared true,
    // invited false and joined true.
    PageBridge::Evaluate(
        Format("updateSocialActivity({0});",
               Json::Write(ValueDictionary{{"shared", shared}, {"invited", invited}, {"joined", joined}})));
}

bool Odnoklassniki::IsMember(const std::string& status)
{
    // A blocked member still counts as one. The "UNKNOWN" that CheckGroupMembership puts in for a
    // missing status does not.
    return status == "ACTIVE" || status == "BLOCKED" || status == "MODERATOR" || status == "ADMIN";
}

Routine Odnoklassniki::CheckGroupMembership(Delegate<bool> completed)
{
    // The server's group list may be absent or lack an entry for this network. The pointer is then
    // null and is tested before it is read.
    const Value* group = GameData::socialGroups ? GameData::socialGroups->Find("ok") : nullptr;
    const auto status = std::make_shared<std::optional<std::string>>();
    callByCallbackAndParams(
        "FAPI.Client.call",
        Json::Write(ValueDictionary{
            {"method", "group.getUserGroupsByIds"}, {"uids", Uid()}, {"group_id", group ? group->TextOr("") : ""}}),
        {this, [status](const Value& result, Callback&) {
             // The status is taken from the first element only when the list has one. Any other
             // answer fills the slot with "UNKNOWN", so the wait below ends in that case too.
             const Value& data = result["data"];
             *status = data.IsList() && data.Count() > 0 ? data[0]["status"].TextOr("UNKNOWN") : "UNKNOWN";
         }});
    co_await Until([status] { return status->has_value(); });
    // Called once, after the page has answered, with false for anything that IsMember does not
    // list.
    completed(IsMember(status->value_or(std::string())));
}

void Odnoklassniki::GetUserInfo(const std::vector<std::string>& uids, const std::vector<std::string>& fields,
                                Delegate<const Value&, bool> finished)
{
    // The page expects each list as one text: the ids 1 and 2 are sent as "1,2", and the fields
    // likewise.
    callByCallbackAndParams("FAPI.Client.call",
                            Json::Write(ValueDictionary{{"method", "users.getInfo"},
                                                        {"uids", Text::Join(uids, ",")},
                                                        {"fields", Text::Join(fields, ",")}}),
                            {this, [finished](const Value& result, Callback&) {
                                 Logger::Info("callByCallbackAndParams " + Json::Write(result));
                                 // On an error the function only logs and does not call finished,
                                 // so a caller must not rely on being called back.
                                 if (result["status"].TextOr("") != "ok")
                                     return Logger::Info("GetUserInfo error: " + Json::Write(result["error"]));
                                 for (const Value& user : result["data"].Items())
                                     Logger::Info(Json::Write(user));
                                 // The second argument is true in every call, since failures have
                                 // already left above.
                                 if (finished)
                                     finished(result["data"], true);
                             }});
}

std::vector<std::string> Odnoklassniki::GetFriendsAppUsersIds() const
{
    std::vector<std::string> ids;
    ids.reserve(friends.size());
    // The ids may be texts or numbers, and both are brought to plain text without quotes so that
    // they can be compared with the player's own id.
    for (const Value& entry : friends)
        ids.push_back(entry["uid"].IsText() ? entry["uid"].TextOr("") : Json::Write(entry["uid"]));
    // The player is left out of the own friends: with 12 and 34 listed and the player being 34,
    // only 12 remains. Before the login there is no player, and the list is returned whole.
    if (const auto social = player ? player->social : std::nullopt)
        if (const auto own = std::ranges::find(ids, social->uid); own != ids.end())
            ids.erase(own);
    return ids;
}

void Odnoklassniki::callByCallbackAndParams(const std::string& functionName, const std::string& parameters,
                                            Delegate<const Value&, Callback&> action)
{
    // Here the parameters are already JSON text, so a caller passes a finished literal or the
    // result of Json::Write. The pool is dereferenced, which requires that OnWake has run.
    PageBridge::CallThroughCallback(*callbackPool, functionName, parameters, std::move(action));
}

} // namespace SocialNetworks
