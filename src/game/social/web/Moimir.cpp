/*
 * Connects the game to the Mail.ru page that hosts it. OnWake registers the page messages, builds
 * the callback pool and starts Init, which asks for the launch parameters and the profile, waits
 * for the flags their answers set, then creates the player and reports the login. Prices arrive
 * apart from this, with the server data. A post is a chain in which each step starts from the
 * answer to the one before: the picture goes to the game's server, then into the user's photos,
 * its address is asked for, and the stream post is opened.
 */
#include "game/social/web/Moimir.h"

#include "engine/async/Waits.h"
#include "engine/base/Digest.h"
#include "engine/base/Format.h"
#include "engine/content/ComponentType.h"
#include "engine/render/Texture.h"
#include "engine/value/Json.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/social/models/Player.h"
#include "game/social/web/CallbackPool.h"
#include "game/social/web/PageBridge.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"

#include <stdexcept>

REGISTER_COMPONENT(Moimir);

namespace {

constexpr const char* APPLICATIONS = "https://my.mail.ru/apps/";
constexpr const char* INVITATION = R"({"text": "Поиграй со мной в эту игру!!"})";
/// The launch parameters whose values no log shows.
const std::vector<std::string> SECRETS = {"session_key", "sig"};

} // namespace

// The names on the left are the ones Init gives the page as answer methods, so a renamed entry has
// to change in both places.
const Moimir::PageMessage<Moimir> Moimir::PAGE_MESSAGES[] = {
    {"GetAppParametersCallback", [](Moimir& mail, const std::string& text) { mail.GetAppParametersCallback(text); }},
    {"GetProfileInfoCallback", [](Moimir& mail, const std::string& text) { mail.GetProfileInfoCallback(text); }},
    {"PaymentCallback", [](Moimir& mail, const std::string& text) { mail.PaymentCallback(text); }},
    {"PaymentDialogStatus", [](Moimir& mail, const std::string& text) { mail.PaymentDialogStatus(text); }},
    {"FriendInvitationCallback", [](Moimir& mail, const std::string& text) { mail.FriendInvitationCallback(text); }},
};

void Moimir::Construct(Ref<IMessageBrokerGlobal> messageBrokerGlobal, Ref<ProfileInfo> profileInfo,
                       Ref<CorvaneSplashScreen> corvaneSplashScreen)
{
    KeepServices(messageBrokerGlobal, profileInfo, corvaneSplashScreen);
    Log::Error(Format("m_messageBrokerGlobal == null:{0} => Clear after success", !m_messageBrokerGlobal));
}

void Moimir::OnWake()
{
    // The broker comes from Construct, which therefore has to run before this. Without a broker
    // the prices are not filled by the server's message.
    if (m_messageBrokerGlobal)
        m_messageBrokerGlobal->Receive<ServerDataReceivedMessage>().Subscribe(
            {this, [this](const ServerDataReceivedMessage&) { PopulatePrices(); }});
    // Listening starts before Init, since the requests made there name these messages as the place
    // for their answers.
    ListenToPage<Moimir>(*this, PAGE_MESSAGES);
    callbackPool = CallbackPool::Instance();
    // Building the pool drops callbacks handed out earlier, so it comes before this service takes
    // its first one.
    callbackPool->initCallbackQueue();
    Init();
}

void Moimir::OnDestroy()
{
    vendors::HostingPage::Forget(Object().Name());
}

Routine Moimir::Init()
{
    // Both requests go out before either is awaited, so their answers may come in either order.
    // Each sets a flag that stays set, and an early answer is not lost.
    PageBridge::Call("MMAPIWrapper.get_app_params", {Object().Name(), "GetAppParametersCallback"});
    PageBridge::Call("MMAPIWrapper.get_profile_info", {Object().Name(), "GetProfileInfoCallback"});
    // The three listeners serve the whole session: payment results, invitations and the state of
    // the payment dialog come through them long after Init has ended.
    PageBridge::Call("MMAPIWrapper.install_event_listener",
                     {Object().Name(), "PaymentCallback", "app.incomingPayment"});
    PageBridge::Call("MMAPIWrapper.install_event_listener",
                     {Object().Name(), "FriendInvitationCallback", "app.friendsInvitation"});
    PageBridge::Call("MMAPIWrapper.install_event_listener",
                     {Object().Name(), "PaymentDialogStatus", "app.paymentDialogStatus"});
    co_await PageBridge::Answer("get_app_params", [this] { return app_parameters_loaded; });
    co_await PageBridge::Answer("get_profile_info", [this] { return profile_loaded; });
    GetFriendsAppUsers();
    co_await PageBridge::Answer("the friends who play", [this] { return friends_loaded; });
    // The player can be built only now: Uid reads the launch parameters, while the names and the
    // avatar come from the profile.
    player = std::make_shared<Tanks::Models::Player>(
        Tanks::Models::Social{SocialPlatform::Mail, Uid(), PageBridge::TextIn(profile_info, "first_name"),
                              PageBridge::TextIn(profile_info, "last_name"), AvatarUrl()});
    // The login is reported last, so whoever reacts to it finds the player already set.
    LoginSucceed(this);
}

/// The page names no friends who play, so the list stays empty.
void Moimir::GetFriendsAppUsers()
{
    friends_loaded = false;
    friends.clear();
    friends_loaded = true;
}

void Moimir::GetAppParametersCallback(const std::string& result)
{
    // Parsing comes before logging because the values to hide are looked up in the parsed
    // parameters and then masked in the raw text.
    app_params = PageBridge::ParseObject(result);
    PageBridge::LogToConsole("GetAppParametersCallback result\n" +
                             PageBridge::Masked(result, PageBridge::TextsIn(app_params, SECRETS)));
    // The flag says that an answer came, not that it could be read: it is set after a failed parse
    // too, so that Init does not go on waiting.
    app_parameters_loaded = true;
}

void Moimir::GetProfileInfoCallback(const std::string& result)
{
    PageBridge::LogToConsole("GetProfileInfoCallback result\n" + result);
    // The profile is stored before its flag is set, as Init reads the names from it once the flag
    // is up.
    profile_info = PageBridge::ParseObject(result);
    profile_loaded = true;
}

std::string Moimir::Parameter(const std::string& key) const
{
    return PageBridge::TextIn(app_params, key);
}

void Moimir::Login()
{
    throw std::logic_error(
        "Moimir::Login: the Mail.ru page keeps its player logged in, and the game cannot do this for it");
}

void Moimir::Logout()
{
    throw std::logic_error(
        "Moimir::Logout: the Mail.ru page keeps its player logged in, and the game cannot do this for it");
}

void Moimir::JoinGroup(const std::string&)
{
    throw std::logic_error(
        "Moimir::JoinGroup: the Mail.ru page keeps its player logged in, and the game cannot do this for it");
}

std::string Moimir::AvatarUrl() const
{
    return PageBridge::TextIn(profile_info, "pic_small");
}

/// The launch parameters but "sig", by key, each as key=value, one directly after the other.
OrderedMap<std::string, std::string> Moimir::GetAuthParams() const
{
    // The map yields its keys in sorted order, which fixes the order of the pairs. With vid "5",
    // sig "x" and app_id "7" the text becomes "app_id=7vid=5". A value that is no text is written
    // as JSON, so the number 7 also gives app_id=7.
    std::string pairs;
    if (app_params)
        for (const auto& [key, value] : *app_params)
            if (key != "sig")
                pairs += key + "=" + (value.IsText() ? value.TextOr("") : Json::Write(value));
    OrderedMap<std::string, std::string> params;
    // The signature travels in its own entry, beside the text made of the other parameters.
    params.Set("mailru", Parameter("vid"));
    params.Set("signature", Parameter("sig"));
    params.Set("params", pairs);
    return params;
}

void Moimir::PopulatePrices()
{
    if (!GameData::socialPrices)
        return;
    for (const auto& [key, value] : *GameData::socialPrices) {
        // Each entry is an object with the page's service id and a price in whole mailiki. For
        // {"gold": {"id": "12", "price": 30}} the map gets, under "gold", the id "12", the
        // localised name of "gold" and the price 30. A missing price counts as 0, and a second
        // delivery overwrites the entry.
        const SocialPrice price{static_cast<float>(value["price"].LongOr(0)), SocialCurrency::Mailik};
        itemPriceLabels[key] = SocialGoods{value["id"].TextOr(""), Localizer::GetText(key), price};
    }
}

SocialPrice Moimir::GetPriceById(const std::string& itemId) const
{
    const auto item = itemPriceLabels.find(itemId);
    // An unknown item costs 0 here, so a zero does not prove that the item exists.
    return item == itemPriceLabels.end() ? SocialPrice{0, SocialCurrency::Mailik} : item->second.price;
}

void Moimir::ShowPayment(const std::string& itemId)
{
    const auto item = itemPriceLabels.find(itemId);
    // An unknown item is turned away before full screen is left and the game hidden, so the player
    // sees no change.
    if (item == itemPriceLabels.end())
        return Logger::Error("Moimir.ShowPayment: there is no price of " + itemId);
    PageBridge::LeaveFullScreen();
    // The game stays hidden until PaymentDialogStatus hears that the dialog has closed.
    PageBridge::Call("MMAPIWrapper.hide");
    PageBridge::LogToConsole("ShowPayment " + itemId);
    // The page gets one JSON text. Its service_id is the id from the price list, not the itemId by
    // which the game asks.
    PageBridge::Call("MMAPIWrapper.payment",
                     {Json::Write(ValueDictionary{{"service_id", item->second.id},
                                                  {"service_name", item->second.name},
                                                  {"mailiki_price", static_cast<double>(item->second.price.value)}})});
}

void Moimir::PaymentCallback(const std::string& result)
{
    PageBridge::LogToConsole("PaymentCallback " + result);
    // The outcome of the payment arrives here, separately from the closing of the dialog. Only
    // "success" saves the profile; other statuses are just logged.
    if (PageBridge::TextIn(PageBridge::ParseObject(result), "status") == "success")
        m_profileInfo->SaveToServer();
}

void Moimir::PaymentDialogStatus(const std::string& result)
{
    // Only the closing of the dialog matters: it brings the game back and ends the waiting
    // indicator, whether or not anything was bought.
    if (PageBridge::TextIn(PageBridge::ParseObject(result), "status") != "closed")
        return;
    PageBridge::Call("MMAPIWrapper.show");
    if (m_corvaneSplashScreen)
        m_corvaneSplashScreen->SetActiveWaitingIndicator(false);
}

void Moimir::InviteFriend()
{
    PageBridge::LogToConsole("InviteFriend");
    PageBridge::LeaveFullScreen();
    // FriendInvitationCallback shows the game again once the invitation dialog reports "closed".
    PageBridge::Call("MMAPIWrapper.hide");
    PageBridge::Call("MMAPIWrapper.invite", {INVITATION});
}

void Moimir::FriendInvitationCallback(const std::string& result)
{
    PageBridge::LogToConsole("FriendInvitationCallback " + result);
    const std::optional<std::map<std::string, Value>> answer = PageBridge::ParseObject(result);
    if (!answer)
        return;
    // This test and the next are independent, as one message may both close the dialog and carry
    // data. A message with data but another status asks for the fuel and leaves the game hidden.
    if (PageBridge::TextIn(answer, "status") == "closed")
        PageBridge::Call("MMAPIWrapper.show");
    if (answer->contains("data"))
        PageBridge::RequestInviteFuel(
            [] { PageBridge::LogToConsole(Format("Fuel increased by {0}", GameData::fuelForInvite)); });
}

std::string Moimir::ApplicationPage() const
{
    // The app id comes from the launch parameters, so the address is complete only after
    // GetAppParametersCallback has run. The posts append it to their text.
    return APPLICATIONS + Parameter("app_id");
}

void Moimir::PostNewLevelToWall()
{
    PageBridge::LeaveFullScreen();
    PageBridge::Call("MMAPIWrapper.new_level", {int64_t{m_profileInfo->Level()}});
}

void Moimir::PostAchievement(AchievementsIds::Id achievement, const std::string& text)
{
    PageBridge::LeaveFullScreen();
    // The achievement goes to the page as a number, the numeric value of its enum, so renumbering
    // the enum changes what the page receives.
    PageBridge::Call("MMAPIWrapper.achievement_report",
                     {int64_t{static_cast<int>(achievement)}, text + " " + ApplicationPage()});
}

/// The post's outcome comes from the page later; the caller hears at once that nothing is done yet.
void Moimir::Post(const std::string& text, const std::shared_ptr<Texture>& picture, Delegate<bool> completed)
{
    // The indicator is switched off at the other end of the chain, in OnPhotoUploaded or
    // OnPostFailed. A new way out of the chain has to pass through one of them.
    if (m_corvaneSplashScreen)
        m_corvaneSplashScreen->SetActiveWaitingIndicator(true);
    Upload(picture, text);
    if (completed)
        completed(false);
}

// The text is taken by value and copied into each handler, because the answers arrive long after
// Post and its arguments are gone.
void Moimir::Upload(const std::shared_ptr<Texture>& picture, std::string text)
{
    const std::string image = picture ? Base64::Encode(picture->EncodeJpeg()) : "";
    // The game's server stores the picture and returns an address, since the page's upload call
    // takes an address and not image data.
    Http::SendForResult("/upload/screenshot", {{"image", image}},
                        {this, [this, text](bool success, const Http::Response& response) {
                             if (!success)
                                 return OnPostFailed("/upload/screenshot failed? result - " + response.Text());
                             const std::string url = response.Data()["url"].TextOr("");
                             // A request can succeed and still bring no address; that ends the
                             // post like a failed one.
                             if (url.empty())
                                 return OnPostFailed("Empty img_url");
                             // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): owner test, not a null this
                             callMailruByObjectMailruListenerAndCallback(
                                 "mailru.common.photos.upload", ValueDictionary{{"url", url}, {"aid", "_myphoto"}},
                                 "mailru.common.events.upload",
                                 {this, [this, text](const Value& result, Callback& callback) {
                                      // The listener may hear several statuses for one upload.
                                      // Those other than "uploadSuccess" and "closed" are passed
                                      // over, and the listener goes on waiting for the next.
                                      const std::string status = result["status"].TextOr("");
                                      if (status == "uploadSuccess") {
                                          callbackPool->releasePermanentCallback(callbackPool->Find(callback.Id()));
                                          AskPhoto(result["pid"].TextOr(""), text);
                                      } else if (status == "closed") {
                                          callbackPool->releasePermanentCallback(callbackPool->Find(callback.Id()));
                                          OnPostFailed("Confirmation dialog closed by user");
                                      }
                                  }});
                         }});
}

void Moimir::AskPhoto(const std::string& pid, const std::string& text)
{
    // The upload event gives only the photo's id, while the stream post needs its address, so the
    // page is asked for the photo first.
    callByCallbackAndParams("mailru.common.photos.get",
                            {this,
                             [this, text](const Value& result, Callback&) {
                                 PageBridge::LogToConsole(Json::Write(result));
                                 // The list is checked for a first element before it is indexed.
                                 // Any other form of answer leaves the address empty and the post
                                 // fails.
                                 const std::string address =
                                     result.IsList() && result.Count() > 0 ? result[0]["src"].TextOr("") : "";
                                 if (address.empty())
                                     return OnPostFailed("img_url on mailru server is empty");
                                 OnPhotoUploaded(address, text);
                             }},
                            ValueList{Value("_myphoto"), Value(pid)});
}

void Moimir::OnPhotoUploaded(const std::string& address, const std::string& text)
{
    // The waiting is over before the post dialog opens, because from here on the player decides.
    if (m_corvaneSplashScreen)
        m_corvaneSplashScreen->SetActiveWaitingIndicator(false);
    PageBridge::LeaveFullScreen();
    callMailruByObjectMailruListenerAndCallback(
        "mailru.common.stream.post",
        ValueDictionary{{"title", "Quellmoor"}, {"text", text + " " + ApplicationPage()}, {"img_url", address}},
        "mailru.common.events.streamPublish",
        {this, [this](const Value& result, Callback& callback) {
             // "opened" only tells that the dialog is up, so the listener stays for the outcome.
             // Any other status ends it. The action gets a plain reference, and Find turns its id
             // into the shared pointer that the release needs.
             if (result["status"].TextOr("") != "opened")
                 callbackPool->releasePermanentCallback(callbackPool->Find(callback.Id()));
         }});
}

// The common end of a failed post. The caller of Post is not told again, as it already received
// false; the reason goes to the page's console.
void Moimir::OnPostFailed(const std::string& why)
{
    if (m_corvaneSplashScreen)
        m_corvaneSplashScreen->SetActiveWaitingIndicator(false);
    PageBridge::LeaveFullScreen();
    PageBridge::LogToConsole(why);
}

std::vector<std::string> Moimir::GetFriendsAppUsersIds() const
{
    std::vector<std::string> ids;
    ids.reserve(friends.size());
    // An id may come as text or as a number. Text is taken as it is, because written as JSON it
    // would gain quotes: "12" and 12 both give 12.
    for (const Value& entry : friends)
        ids.push_back(entry["uid"].IsText() ? entry["uid"].TextOr("") : Json::Write(entry["uid"]));
    return ids;
}

void Moimir::callByCallbackAndParams(const std::string& functionName, Delegate<const Value&, Callback&> action,
                                     const Value& parameters)
{
    // The pool is dereferenced here, so this works only after OnWake has set it.
    PageBridge::CallThroughCallback(*callbackPool, functionName, Json::Write(parameters), std::move(action));
}

void Moimir::callMailruByObjectMailruListenerAndCallback(const std::string& functionName, const Value& paramsObject,
                                                         const std::string& mailruListenEvent,
                                                         Delegate<const Value&, Callback&> action)
{
    // The listener lasts beyond its first event, so an action passed here has to release its
    // callback itself when it has heard enough.
    PageBridge::ListenThroughCallback(*callbackPool, functionName, Json::Write(paramsObject), mailruListenEvent,
                                      std::move(action));
}
