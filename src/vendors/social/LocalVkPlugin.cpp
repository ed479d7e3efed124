// The local VK plugin: a login panel over the game in place of the network's own screen, tokens issued by the server's
// VK stand-in, and the kept login in "vendors/vk_session.json" of the data folder.

#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/base/Files.h"
#include "engine/base/Logger.h"
#include "engine/base/Text.h"
#include "engine/base/Tracked.h"
#include "engine/device/Config.h"
#include "engine/device/Folders.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/value/Json.h"
#include "engine/web/WebRequest.h"
#include "vendors/Behaviour.h"
#include "vendors/Journal.h"
#include "vendors/social/LocalLoginPanel.h"
#include "vendors/social/LocalPanels.h"
#include "vendors/social/VkPlugin.h"

#include <fmt/format.h>

namespace vendors {
namespace {

using namespace engine;

constexpr const char* JOURNAL = "vk";
constexpr const char* PANEL = "vendors/VkLoginPanel";
constexpr const char* SESSION_FILE = "vendors/vk_session.json";
constexpr int LOGIN_ERROR = 2; ///< The stand-in could not be reached, or refused.
constexpr float EXPIRY_CHECK_SECONDS = 1;

void Journal(const ValueDictionary& entry)
{
    WriteJournal(JOURNAL, entry);
}

/// The login paths of the stand-in sit beside its method endpoint.
std::string LoginUrl(std::string_view path)
{
    // With the default address, "/vk/method/" at the end is cut to "/vk/", so the path "token"
    // gives "/vk/login/token" on the server. The test includes the slash before "method/" but the
    // cut spares it. An address with another ending is used as it stands, so it must bring its own
    // final slash.
    std::string api = Config::GetText("vk.api_url", Config::GetText("server.url") + "/vk/method/");
    if (api.ends_with("/method/"))
        api.resize(api.size() - std::string_view("method/").size());
    return api + "login/" + std::string(path);
}

int64_t UnixNow()
{
    return Time::UtcSeconds();
}

std::optional<VkTokenObject> TokenFrom(const Value& value)
{
    // All three fields must be there with the right type; a partial token counts as none. The kept
    // file is read through here too, so SaveSession must write these same names.
    if (!value["userId"].IsNumber() || !value["accessToken"].IsText() || !value["expirationDate"].IsNumber())
        return std::nullopt;
    return VkTokenObject{value["userId"].LongOr(0), value["accessToken"].TextOr(""), value["expirationDate"].LongOr(0)};
}

class LocalVkPlugin final : public Tracked {
public:
    void Init(int appId, std::shared_ptr<VkPluginListener> value)
    {
        Journal({{"call", "init"}, {"appId", appId}});
        listener = std::move(value);
        // A kept token that has expired is loaded as well; the watch then finds it, removes it and
        // tells the listener.
        LoadSession();
        WatchExpiry();
    }

    // The expiry second itself already counts as expired, as in WatchExpiry. The time is tested
    // here because an expired token stays in `token` until the next check.
    bool IsLoggedIn() const { return token && token->expirationDate > UnixNow(); }

    std::optional<VkTokenObject> GetAccessToken() const
    {
        Journal({{"call", "getAccessToken"}, {"found", IsLoggedIn()}});
        return IsLoggedIn() ? token : std::nullopt;
    }

    void Login(std::vector<std::string> scopes)
    {
        ValueList names;
        for (const std::string& scope : scopes)
            names.emplace_back(scope);
        Journal({{"call", "login"}, {"scopes", names}});
        // The second call gets no callback of its own; only the login already running reports.
        if (loginUnderWay) {
            Journal({{"answer", "login"}, {"ignored", "a login is under way"}});
            return;
        }
        RunLogin(Text::Join(scopes, ","));
    }

    void Logout()
    {
        Journal({{"call", "logout"}});
        token.reset();
        Files::Remove(SessionFile());
        // The token and its file are gone at once, and only the callback waits for a later frame.
        Later([this] {
            if (listener)
                listener->OnLogoutCallback();
        });
    }

private:
    // Each way out must clear `loginUnderWay`, here or through Fail, or later logins would be
    // ignored for good.
    Task<> RunLogin(std::string scopes)
    {
        loginUnderWay = true;
        const Behaviour mode = Behaviour::Of("vk.login");
        // Even the answers forced by the setting come after this wait, so the listener is never
        // called from inside Login.
        co_await NextFrame();
        if (mode.Is("silent")) {
            Journal({{"answer", "login"}, {"silent", true}});
            loginUnderWay = false;
            co_return;
        }
        if (mode.Is("cancel"))
            co_return Fail(VkPlugin::LOGIN_CANCELLED, "vk.login=cancel");
        // With "fail:5" the listener gets the code 5.
        if (mode.Is("fail"))
            co_return Fail(*mode.code, fmt::format("fail:{}", *mode.code));

        const std::optional<std::vector<LocalLoginPanel::Account>> accounts = co_await Accounts();
        if (!accounts)
            co_return Fail(LOGIN_ERROR, "the accounts could not be listed");
        const std::optional<int64_t> user = co_await AskOnPanel(*accounts, scopes);
        if (!user)
            co_return Fail(VkPlugin::LOGIN_CANCELLED, "cancelled on the panel");

        WebForm form{{"user_id", *user}, {"scope", scopes}};
        // Without a positive lifetime the field is left out of the form.
        if (const Behaviour lifetime = Behaviour::Of("vk.token_lifetime"); lifetime.seconds > 0)
            form.Add("lifetime", lifetime.WholeSeconds());
        const std::optional<Value> body = co_await AskStandIn(WebRequest::Post(LoginUrl("token"), form));
        const std::optional<VkTokenObject> issued = body ? TokenFrom(*body) : std::nullopt;
        if (!issued)
            co_return Fail(LOGIN_ERROR, "no token was issued");

        // The token is set and saved, and the flag cleared, before the callback, so a listener
        // that asks for the token or starts another login from there finds the state settled.
        token = issued;
        SaveSession();
        loginUnderWay = false;
        Journal({{"answer", "login"}, {"userId", issued->userId}, {"expirationDate", issued->expirationDate}});
        // The local copy is passed, not `token`: a listener that logs out inside the callback
        // resets the member, and its reference must stay valid.
        if (listener)
            listener->OnLoginCallback(*issued);
    }

    void Fail(int code, std::string_view why)
    {
        // Cleared before the callback, so that the listener may try again from there.
        loginUnderWay = false;
        Journal({{"answer", "login"}, {"error", code}, {"why", why}});
        if (listener)
            listener->OnLoginFailedCallback(code);
    }

    Task<std::optional<std::vector<LocalLoginPanel::Account>>> Accounts()
    {
        const std::optional<Value> list = co_await AskStandIn(WebRequest::Get(LoginUrl("accounts")));
        // An empty list is not a failure: the panel is then shown without accounts.
        if (!list || !list->IsList())
            co_return std::nullopt;
        std::vector<LocalLoginPanel::Account> accounts;
        for (const Value& account : list->Items())
            accounts.push_back({account["id"].LongOr(0), fmt::format("{} {}", account["first_name"].TextOr(""),
                                                                     account["last_name"].TextOr(""))});
        co_return accounts;
    }

    Task<std::optional<int64_t>> AskOnPanel(std::vector<LocalLoginPanel::Account> accounts, std::string scopes)
    {
        const Ref<SceneObject> root = OpenLocalPanel(PANEL, "VkLoginPanel");
        const Ref<LocalLoginPanel> panel = root ? root->Get<LocalLoginPanel>() : nullptr;
        if (!panel) {
            CloseLocalPanel(root);
            co_return std::nullopt;
        }
        panel->Show(std::move(accounts), scopes);

        // The member outlives the call; an answer left from an earlier login would end the wait
        // below at once.
        panelAnswer.reset();
        panel->answered += {this, [this](std::optional<int64_t> user) { panelAnswer = user; }};
        while (panel && !panelAnswer)
            co_await NextFrame();
        CloseLocalPanel(panel ? Ref(&panel->Object()) : nullptr);
        // A panel that went without an answer and one that the user closed both come out as none,
        // which RunLogin reports as cancelled.
        co_return panelAnswer.value_or(std::nullopt);
    }

    Task<> WatchExpiry()
    {
        for (;;) {
            // An expiry is noticed up to about a second late.
            co_await Seconds(EXPIRY_CHECK_SECONDS);
            if (!token || token->expirationDate > UnixNow())
                continue;
            Journal({{"event", "tokenExpired"}, {"userId", token->userId}});
            // Dropped before the callback, so the listener already sees the user as logged out,
            // and the next round finds no token and doesn't report the same expiry twice.
            token.reset();
            Files::Remove(SessionFile());
            if (listener)
                listener->OnTokenExpiredCallback();
        }
    }

    static std::filesystem::path SessionFile() { return Folders::Data() / SESSION_FILE; }

    void LoadSession()
    {
        ReadKept(SessionFile(), "the kept VK login is damaged", [this](const std::optional<Value>& value) {
            // False for broken JSON or missing fields makes ReadKept set the file aside. The
            // expiry plays no part here.
            token = value ? TokenFrom(*value) : std::nullopt;
            return token.has_value();
        });
    }

    void SaveSession() const
    {
        if (!token)
            return;
        Keep(SessionFile(), ValueDictionary{{"userId", token->userId},
                                            {"accessToken", token->accessToken},
                                            {"expirationDate", token->expirationDate}});
    }

    std::shared_ptr<VkPluginListener> listener;
    std::optional<VkTokenObject> token;
    bool loginUnderWay = false;
    // The outer optional is empty until the panel answers; the inner one is empty when that answer
    // names no user.
    std::optional<std::optional<int64_t>> panelAnswer;
};

LocalVkPlugin& Plugin()
{
    // Made on first use and kept until the program ends, so all the static methods share one state
    // and the waiting coroutines keep a valid `this`.
    static LocalVkPlugin plugin;
    return plugin;
}

} // namespace

void VkPlugin::init(int appId, std::shared_ptr<VkPluginListener> listener)
{
    Plugin().Init(appId, std::move(listener));
}

bool VkPlugin::isLoggedIn()
{
    return Plugin().IsLoggedIn();
}

std::optional<VkTokenObject> VkPlugin::getAccessToken()
{
    return Plugin().GetAccessToken();
}

void VkPlugin::login(const std::vector<std::string>& scopes)
{
    Plugin().Login(scopes);
}

void VkPlugin::logout()
{
    Plugin().Logout();
}

} // namespace vendors
