/*
 * Runs the OK service on a device through OkSdk. Starting with a logged-in user, or logging in,
 * leads to Init, a coroutine that renews the token, loads the user, checks two permissions and
 * perhaps loads friends and the group, and then raises the events. SDK answers come through
 * callbacks: the coroutines wait for a shared slot to fill, while callbacks that touch the service
 * hold a Ref and test it first. The permission flags from Init later decide whether invitations
 * and picture posts open a dialog. Purchases are reported once the hangar has been active with a
 * user logged in.
 */
#include "game/social/ok/OkMobile.h"

#include "engine/async/Waits.h"
#include "engine/base/Format.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Resources.h"
#include "engine/device/Browser.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/value/Json.h"
#include "engine/widgets/InterfaceCamera.h"
#include "game/bank/iap/IapManager.h"
#include "game/core/logging/Log.h"
#include "game/server/ProfileInfo.h"
#include "game/social/SocialSettings.h"
#include "game/social/models/Player.h"
#include "game/social/networks/SocialNetworkGroup.h"
#include "game/social/ok/OdnoklassnikiSettings.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"

#include <algorithm>
#include <ctime>

namespace SocialNetworks {

REGISTER_COMPONENT(OkMobile);

namespace {

using vendors::OkSdk;

const std::vector<std::string> PERMISSIONS = {"VALUABLE_ACCESS", "PHOTO_CONTENT"};
constexpr const char* CANVAS = "Common/OkCanvas";
constexpr float CANVAS_DEPTH = -850; ///< Over the game's windows, under the network's dialogs.

/// Milliseconds from the start of the year 1 to the Unix epoch, as the launch report counts.
constexpr int64_t EPOCH_FROM_YEAR_ONE_MS = 62'135'596'800'000;

/// The site's pages: a group as "/group/" and its short name, the game as "/game/" and the application id.
std::string SiteUrl()
{
    // The setting "ok.site_url" wins. Without it the pages are looked for under the game server's
    // address.
    return Config::GetText("ok.site_url", Config::GetText("server.url") + "/ok/site");
}

std::string GamePage()
{
    return SiteUrl() + "/game/" + OkSdk::ApplicationId();
}

// Gives nothing for a body that is no JSON, no list or an empty list, which covers the empty body
// that Rest returns for a failed call.
std::optional<Value> FirstOf(const std::string& body)
{
    const std::optional<Value> answer = Json::Parse(body);
    if (!answer || !answer->IsList() || answer->Count() == 0)
        return std::nullopt;
    return (*answer)[0];
}

// Whatever cannot be read becomes "UNKNOWN". IsMemberStatus does not list that, so a failed
// request counts as no membership.
std::string StatusOf(const std::string& body)
{
    const std::optional<Value> first = FirstOf(body);
    return first ? (*first)["status"].TextOr("UNKNOWN") : "UNKNOWN";
}

} // namespace

bool OkMobile::IsMemberStatus(const std::string& status)
{
    static const std::vector<std::string> MEMBERS = {"ACTIVE", "BLOCKED", "MODERATOR", "ADMIN"};
    return std::ranges::find(MEMBERS, status) != MEMBERS.end();
}

// The "json" entry may be a dictionary or a text that holds JSON itself. Both {"json": {"orderId":
// "A1"}} and the same with the inner part as a quoted string give "A1". An empty result tells
// HandlePurchase to use the transaction id.
std::string OkMobile::OrderIdOf(const std::string& receipt)
{
    const std::optional<Value> parsed = Json::Parse(receipt);
    if (!parsed || !parsed->IsDictionary())
        return "";
    const Value& json = (*parsed)["json"];
    if (const std::string id = json["orderId"].TextOr(""); !id.empty())
        return id;
    const std::optional<Value> inner = json.IsText() ? Json::Parse(json.TextOr("")) : std::nullopt;
    return inner ? (*inner)["orderId"].TextOr("") : "";
}

std::string OkMobile::LaunchStats(std::chrono::system_clock::time_point now, const std::string& version)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const int64_t unixMs = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // This is local time, not UTC: tm_gmtoff is the zone's offset in seconds, so a zone two hours
    // ahead adds 7'200'000 ms. The Unix epoch itself, in a zone without offset, gives
    // 62'135'596'800'000.
    const int64_t time = unixMs + local.tm_gmtoff * 1000 + EPOCH_FROM_YEAR_ONE_MS;
    const Value launch =
        ValueDictionary{{"id", "launch"}, {"time", time}, {"type", "launch"}, {"data", ValueList{Value(true)}}};
    return Json::Write(ValueDictionary{{"time", time}, {"version", version}, {"stats", ValueList{launch}}});
}

void OkMobile::OnWake()
{
    Scenes::activeChanged += BIND(OnActiveSceneChanged);
}

void OkMobile::OnStart()
{
    OkSdk::Start({[self = Ref(this)](bool success) {
        if (self)
            self->OnSdkStarted(success);
    }});
}

void OkMobile::OnSdkStarted(bool success)
{
    // Init raises InitializationFinished itself once the player is loaded. Raising it here as well
    // would announce it twice, the first time without a player. An SDK that started without a user
    // still counts as a success.
    if (success && OkSdk::IsLoggedIn())
        return (void)Init();
    InitializationFinished(this, success ? SocialInitializationState::Success : SocialInitializationState::Error);
}

bool OkMobile::IsLoggedIn() const
{
    return OkSdk::IsLoggedIn();
}

bool OkMobile::IsInitialized() const
{
    return OkSdk::IsInitialized();
}

std::optional<SocialNetworkInfo> OkMobile::GetSocialNetworkInfo() const
{
    return SocialNetworkInfo{SocialPlatform::Odnoklassniki, "Одноклассники", "linkPanelok"};
}

/// A failed login raises nothing: the login item finds it by its focus check.
void OkMobile::Login()
{
    OkSdk::Login(PERMISSIONS, [self = Ref(this)](bool success) {
        if (self && success)
            self->Init();
    });
}

void OkMobile::Logout()
{
    OkSdk::Logout();
    LogoutSucceed();
}

std::string OkMobile::Uid() const
{
    // Empty until LoadMyInfo has received a user, and so is the value in GetAuthParams.
    return me ? me->uid : "";
}

std::string OkMobile::AvatarUrl() const
{
    return me ? me->pic1 : "";
}

OrderedMap<std::string, std::string> OkMobile::GetAuthParams() const
{
    OrderedMap<std::string, std::string> params;
    params.Set("odnoklassniki", Uid());
    return params;
}

std::string OkMobile::GetPriceStringById(const std::string& itemId) const
{
    return Localizer::GetText(itemId);
}

// Makes an SDK callback something a coroutine can await. The slot is shared, so it outlives
// whichever of the two ends first. A failure stores an empty string and not an empty optional,
// since the wait would otherwise never end; callers therefore see a failed call as an empty body.
Task<std::string> OkMobile::Rest(std::string method, std::map<std::string, std::string> parameters)
{
    const auto answer = std::make_shared<std::optional<std::string>>();
    OkSdk::Call(method, parameters,
                [answer](bool success, const std::string& body) { *answer = success ? body : std::string(); });
    co_await Until([answer] { return answer->has_value(); });
    co_return answer->value_or(std::string());
}

Routine OkMobile::Init()
{
    RefreshToken();
    // Ends at once if the token needed no renewal. If OnUpdate has already started one, this waits
    // for that. A failed renewal ends the wait too, and Init goes on.
    co_await Until([this] { return !isTokenRefreshing; });
    // Has to come before GetGroupsInfo, which sends Uid(), and before the player's record is
    // filled from `me`.
    co_await LoadMyInfo();
    hasValuableAccessPermission = co_await CheckPermission("VALUABLE_ACCESS");
    hasPhotoContentPermission = co_await CheckPermission("PHOTO_CONTENT");
    if (hasValuableAccessPermission) {
        co_await GetFriends();
        co_await GetGroupsInfo();
    }

    Tanks::Models::Social social{SocialPlatform::Odnoklassniki, Uid(), me ? me->firstName : "", me ? me->lastName : "",
                                 AvatarUrl()};
    // Set before the events, so that their listeners find the player in place.
    player = std::make_shared<Tanks::Models::Player>(social);
    InitializationFinished(this, SocialInitializationState::Success);
    LoginSucceed(this);
    ReportLaunch();
    // A login made in the hangar brings no change of scene, so OnActiveSceneChanged would not
    // register the handler in time.
    if (GameData::IsHangarScene())
        RegisterPurchaseHandler();
}

Task<> OkMobile::LoadMyInfo()
{
    // The outer optional tells whether the SDK has answered, the inner one whether it gave a user.
    // With a single one, an answer without a user would look like no answer and the wait would go
    // on. In that case `me` keeps its old value.
    const auto answer = std::make_shared<std::optional<std::optional<vendors::OkUser>>>();
    OkSdk::CurrentUser("", [answer](std::optional<vendors::OkUser> user) { *answer = std::move(user); });
    co_await Until([answer] { return answer->has_value(); });
    if (std::optional<vendors::OkUser> user = answer->value_or(std::nullopt))
        me = std::move(user);
}

Task<bool> OkMobile::CheckPermission(std::string permission)
{
    const std::optional<Value> answer =
        Json::Parse(co_await Rest("users.hasAppPermission", {{"ext_perm", permission}}));
    // The body is a bare JSON boolean. A failed call or any other content counts as not granted.
    co_return answer && answer->BoolOr(false);
}

Task<> OkMobile::GetFriends()
{
    co_await Rest("friends.get", {});
    const std::optional<Value> answer = Json::Parse(co_await Rest("friends.getAppUsers", {}));
    if (!answer || !answer->IsDictionary() || !answer->Has("uids"))
        co_return;
    // Cleared only once a usable answer is at hand, so a failed request keeps the earlier list.
    friendsAppUsers.clear();
    // An id may come as text or as a number. A number is written out as JSON, so 123 becomes
    // "123".
    for (const Value& uid : (*answer)["uids"].Items())
        friendsAppUsers.push_back(uid.IsText() ? uid.TextOr("") : Json::Write(uid));
}

Task<> OkMobile::GetGroupsInfo()
{
    const std::string groupId = OdnoklassnikiSettings::GameGroupId();
    const std::optional<Value> group =
        FirstOf(co_await Rest("group.getInfo", {{"uids", groupId}, {"fields", "uid,name,shortname"}}));
    const std::string status =
        StatusOf(co_await Rest("group.getUserGroupsByIds", {{"uids", Uid()}, {"group_id", groupId}}));
    SocialNetworkGroupInfo info{group ? (*group)["uid"].TextOr("") : "", group ? (*group)["name"].TextOr("") : "",
                                "linkPanelok", SiteUrl() + "/group/" + (group ? (*group)["shortname"].TextOr("") : "")};
    // The list is replaced even when the requests fail. The group then has an empty id and name,
    // and the player counts as no member.
    allSocialGroups = {std::make_shared<SocialNetworkGroup>(info, IsMemberStatus(status), this)};
}

void OkMobile::OnUpdate()
{
    currentTime += Time::Delta();
    if (currentTime <= REFRESH_INTERVAL)
        return;
    // Restarted before the login check, so without a user the next look also comes a full interval
    // later.
    currentTime = 0;
    if (OkSdk::IsInitialized() && OkSdk::IsLoggedIn())
        RefreshToken();
}

// Init and the timer in OnUpdate both call this, and a running renewal makes the second call
// return. An expiry equal to the current second still counts as valid: with expiry 1000, nothing
// happens at 1000 and the renewal starts at 1001.
void OkMobile::RefreshToken()
{
    const int64_t now = Time::UtcSeconds();
    if (isTokenRefreshing || !OkSdk::IsInitialized() || OkSdk::AccessTokenExpiry() >= now)
        return;
    // Set before the SDK is called. If the callback came at once, setting it afterwards would
    // leave it true for good.
    isTokenRefreshing = true;
    // With a valid refresh token the access token is renewed directly, otherwise through OAuth.
    // The choice is kept for the log line, as the callback may run later.
    const bool refresh = OkSdk::IsRefreshTokenValid();
    auto done = [self = Ref(this), refresh](bool success) {
        Logger::Info(Format(refresh ? "RefreshAccessToken success:{0}" : "RefreshOAuth success:{0}", success));
        // Cleared on failure too. Otherwise Init would wait forever and no later renewal could
        // start.
        if (self)
            self->isTokenRefreshing = false;
    };
    if (refresh)
        OkSdk::RefreshAccessToken(done);
    else
        OkSdk::RefreshOAuth(done);
}

void OkMobile::ReportLaunch()
{
    const std::chrono::system_clock::time_point now{std::chrono::milliseconds(Time::UtcMilliseconds())};
    OkSdk::Call("sdk.reportStats", {{"stats", LaunchStats(now, Device::Version())}}, [](bool, const std::string&) {});
}

void OkMobile::OnActiveSceneChanged(const std::string&)
{
    // The scene can change before anyone has logged in. Init makes up for that case.
    if (GameData::IsHangarScene() && OkSdk::IsLoggedIn())
        RegisterPurchaseHandler();
}

/// Once for the run, so that every purchase is reported once.
void OkMobile::RegisterPurchaseHandler()
{
    if (std::exchange(purchaseHandlerRegistered, true))
        return;
    IapManager::OnPurchased += BIND(HandlePurchase);
}

void OkMobile::HandlePurchase(const IapPayment& payment)
{
    // An error while the report is put together ends in the log and does not reach whoever raised
    // OnPurchased.
    try {
        // The local store's receipt is no JSON; its purchase is then known by the store's transaction id.
        std::string orderId = OrderIdOf(payment.Receipt);
        if (orderId.empty())
            orderId = payment.Product.transactionId;
        const std::map<std::string, std::string> parameters{{"trx_id", orderId},
                                                            {"amount", payment.Product.metadata.localizedPriceString},
                                                            {"currency", payment.Product.metadata.isoCurrencyCode}};
        for (const auto& [key, value] : parameters)
            Logger::Info(fmt::format("{} = {}", key, value));
        OkSdk::Call("sdk.reportPayment", parameters,
                    [](bool, const std::string& body) { Logger::Info("sdk.reportPayment response: " + body); });
    } catch (const std::exception& error) {
        Logger::Info(std::string("Exception thrown:") + error.what());
    }
}

void OkMobile::UpdateSocialActivity()
{
    const auto& done = ProfileInfo::Instance()->socialActivity;
    // Once the activity is reported, no further request is sent.
    if (std::ranges::find(done, SocialAction::joined) != done.end())
        return;
    // This id comes from GameData, while GetGroupsInfo and JoinGroup take theirs from
    // OdnoklassnikiSettings. If the two differ, a group joined on the opened page is not the one
    // checked here.
    const Value* group = GameData::socialGroups ? GameData::socialGroups->Find("ok") : nullptr;
    OkSdk::Call("group.getUserGroupsByIds", {{"group_id", group ? group->TextOr("") : ""}, {"uids", Uid()}},
                [](bool, const std::string& body) {
                    Logger::Info("group.getUserGroupsByIds response: " + body);
                    if (IsMemberStatus(StatusOf(body)))
                        SocialSettings::Instance()->ReportSocialActivity(SocialAction::joined);
                });
}

/// OK's group is joined on its page; the next check of the activity finds the membership.
void OkMobile::JoinGroup(const std::string&)
{
    Browser::Open(SiteUrl() + "/group/" + OdnoklassnikiSettings::GameGroupId());
}

void OkMobile::InviteFriend()
{
    if (!hasValuableAccessPermission)
        return;
    CreateCanvas();
    const auto restore = [self = Ref(this)] {
        if (self)
            self->DestroyCanvas();
    };
    // `restore` is given to both callbacks, so the canvas goes whichever of them runs. If both do,
    // the second finds no canvas and does nothing.
    OkSdk::ShowInvite(Localizer::GetText("textVkInvitation"), {}, [restore](bool) { restore(); }, restore);
}

void OkMobile::PostNewLevelToWall()
{
    try {
        const int level = ProfileInfo::Instance()->Level();
        ShowShareDialog(Localizer::GetText("textNewLevel", level), "level/" + std::to_string(level));
    } catch (const std::exception& error) {
        Logger::Info(error.what());
    }
}

void OkMobile::PostAchievement(AchievementsIds::Id achievement, const std::string& text)
{
    try {
        // The achievements' names are theirs to give; until then an achievement is known by its number.
        ShowShareDialog(text, "achievements/" + std::to_string(static_cast<int>(achievement)));
    } catch (const std::exception& error) {
        Logger::Info(error.what());
    }
}

// The picture's name serves as its mark and as the end of its address: for level 7, "level/7"
// becomes the base address followed by "level/7.png". The text is sent twice, as a post of its own
// and inside the link to the game.
void OkMobile::ShowShareDialog(const std::string& text, const std::string& pictureName)
{
    vendors::OkAttachment link{.kind = vendors::OkAttachment::Kind::Application,
                               .text = text,
                               .pictureUrl = OdnoklassnikiSettings::BaseUrlForPostImages() + pictureName + ".png",
                               .pictureMark = pictureName,
                               .title = Device::ProductName(),
                               .actionText = GamePage(),
                               .actionMark = " "};
    OpenPublish({{.kind = vendors::OkAttachment::Kind::Text, .text = text}, link});
}

void OkMobile::ShowShareDialog(const std::string& text, const std::shared_ptr<Texture>& picture)
{
    // Returns without a sign to the caller. Post reads the same flag to report the failure.
    if (!hasValuableAccessPermission)
        return;
    OpenPublish({{.kind = vendors::OkAttachment::Kind::Text, .text = text},
                 {.kind = vendors::OkAttachment::Kind::Photo, .photoJpeg = picture ? picture->EncodeJpeg() : ""}});
}

void OkMobile::OpenPublish(std::vector<vendors::OkAttachment> attachments)
{
    // Laid down before the dialog opens, so that no tap gets through in between. The callbacks
    // test the Ref because the dialog may close after the service is gone.
    CreateCanvas();
    const auto restore = [self = Ref(this)] {
        if (self)
            self->DestroyCanvas();
    };
    OkSdk::ShowPublish(attachments, [restore](bool) { restore(); }, restore);
}

/// Without "VALUABLE_ACCESS" no dialog opens, and the post is reported as failed; otherwise as done at once, without
/// waiting for the dialog.
void OkMobile::Post(const std::string& text, const std::shared_ptr<Texture>& picture, Delegate<bool> completed)
{
    ShowShareDialog(text, picture);
    if (completed)
        completed(hasValuableAccessPermission);
}

/// The game's own interface takes no taps while the network's dialog is open: this lies over all of it.
void OkMobile::CreateCanvas()
{
    // Removes a canvas left from an earlier dialog. Otherwise its pointer would be overwritten and
    // that canvas would stay over the interface.
    DestroyCanvas();
    const Ref<InterfaceCamera> screen = InterfaceCamera::Main();
    canvas = Resources::Spawn(CANVAS, {.parent = screen ? Ref(&screen->Object()) : nullptr});
    // The depth is relative to the interface camera's object when there is one, as the canvas was
    // spawned under it.
    if (canvas)
        canvas->SetLocalPosition({0, 0, CANVAS_DEPTH});
}

void OkMobile::DestroyCanvas()
{
    if (canvas)
        canvas->Destroy();
    // Makes repeated calls harmless, which CreateCanvas and the dialogs' double callbacks rely on.
    canvas = nullptr;
}

} // namespace SocialNetworks
