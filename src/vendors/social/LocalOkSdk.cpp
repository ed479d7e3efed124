// The local OK SDK: a login panel and dialogs over the game in place of the network's own screens, tokens issued by the
// server's OK stand-in, its REST methods by HTTP GET, and the kept session in "vendors/ok_session.json" of the data
// folder.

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
#include "engine/widgets/Translator.h"
#include "vendors/Behaviour.h"
#include "vendors/Journal.h"
#include "vendors/social/LocalOkLoginPanel.h"
#include "vendors/social/LocalPanels.h"
#include "vendors/social/OkSdk.h"

#include <fmt/format.h>

namespace vendors {
namespace {

using namespace engine;

constexpr const char* JOURNAL = "ok";
constexpr const char* LOGIN_PANEL = "vendors/OkLoginPanel";
constexpr const char* SESSION_FILE = "vendors/ok_session.json";
constexpr const char* DEFAULT_APPLICATION_ID = "512001234567";

void Journal(const ValueDictionary& entry)
{
    WriteJournal(JOURNAL, entry);
}

std::string ApiUrl()
{
    // An explicit "ok.api_url" wins over the address built from "server.url".
    return Config::GetText("ok.api_url", Config::GetText("server.url") + "/ok/api");
}

/// The login paths of the stand-in sit beside its REST endpoint.
std::string LoginUrl(std::string_view path)
{
    // An endpoint ending in "/ok/api" loses its "api", so "accounts" gives "/ok/login/accounts".
    // An endpoint without that ending, such as "/ok", gets a slash instead and gives the same
    // path.
    std::string api = ApiUrl();
    if (api.ends_with("/api"))
        api.resize(api.size() - std::string_view("api").size());
    else
        api += "/";
    return api + "login/" + std::string(path);
}

int64_t UnixNow()
{
    return Time::UtcSeconds();
}

struct Session {
    std::string uid;
    std::string accessToken;
    int64_t expiresAt = 0;
    std::string refreshToken;
    int64_t refreshExpiresAt = 0;
    std::vector<std::string> permissions;

    /// From an answer of the stand-in's login paths, or from the kept file.
    static std::optional<Session> From(const Value& value, std::vector<std::string> permissions)
    {
        // These four fields are required, and a missing one or one of another type yields no
        // session. The refresh expiry is optional and falls back to 0, which IsRefreshTokenValid
        // treats as expired.
        if (!value["uid"].IsText() || !value["access_token"].IsText() || !value["expires_at"].IsNumber() ||
            !value["refresh_token"].IsText())
            return std::nullopt;
        return Session{
            value["uid"].TextOr(""),           value["access_token"].TextOr(""),      value["expires_at"].LongOr(0),
            value["refresh_token"].TextOr(""), value["refresh_expires_at"].LongOr(0), std::move(permissions)};
    }

    // The keys match those that From reads, and the permissions are written along with them
    // because LoadSession takes them from the file. A renamed key must change in both places.
    Value ToValue() const
    {
        ValueList granted;
        for (const std::string& permission : permissions)
            granted.emplace_back(permission);
        return ValueDictionary{{"uid", uid},
                               {"access_token", accessToken},
                               {"expires_at", expiresAt},
                               {"refresh_token", refreshToken},
                               {"refresh_expires_at", refreshExpiresAt},
                               {"permissions", granted}};
    }
};

// An item that is not text becomes an empty string rather than being dropped.
std::vector<std::string> TextsOf(const Value& list)
{
    std::vector<std::string> texts;
    for (const Value& item : list.Items())
        texts.push_back(item.TextOr(""));
    return texts;
}

// Holds the one session and runs the asynchronous work on it. Login and refresh replace the
// session and write it to disk, a REST call borrows its access token, and Logout clears both
// memory and file. Results come back through completions, and each step is noted in the journal,
// where a "call" entry is later matched by an "answer" entry.
class LocalOkSdk final : public Tracked {
public:
    // The "ok.start" behaviour picks the outcome. "silent" journals but never calls the
    // completion, and "fail" reports false; both return before the session is loaded, so
    // initialized stays as it was.
    void Start(OkSdk::Completion completed)
    {
        const Behaviour mode = Behaviour::Of("ok.start");
        Journal({{"call", "start"}, {"appId", OkSdk::ApplicationId()}});
        if (mode.Is("silent"))
            return Journal({{"answer", "start"}, {"silent", true}});
        if (mode.Is("fail"))
            return Later([completed] {
                Journal({{"answer", "start"}, {"success", false}});
                completed(false);
            });
        // The kept session is loaded before initialized is set, so IsLoggedIn gives the right
        // answer by the time the completion runs.
        LoadSession();
        initialized = true;
        // The lambda holds its own copy of the completion, because it runs after Start has
        // returned.
        Later([this, completed] {
            Journal({{"answer", "start"}, {"success", true}, {"loggedIn", session.has_value()}});
            completed(true);
        });
    }

    bool IsInitialized() const { return initialized; }
    // Tells only that a session is held. Its access token may have expired, which a caller finds
    // out from AccessTokenExpiry, where 0 means no session.
    bool IsLoggedIn() const { return initialized && session.has_value(); }
    int64_t AccessTokenExpiry() const { return session ? session->expiresAt : 0; }
    // The comparison is strict: a refresh token that expires at second 1000 is no longer valid at
    // second 1000.
    bool IsRefreshTokenValid() const { return session && session->refreshExpiresAt > UnixNow(); }

    void Login(std::vector<std::string> permissions, OkSdk::Completion completed)
    {
        ValueList names;
        for (const std::string& permission : permissions)
            names.emplace_back(permission);
        Journal({{"call", "login"}, {"permissions", names}});
        // Only one login runs at a time. A second request is journalled and dropped, and its
        // completion is not called.
        if (loginUnderWay)
            return Journal({{"answer", "login"}, {"ignored", "a login is under way"}});
        RunLogin(std::move(permissions), std::move(completed));
    }

    void Logout()
    {
        Journal({{"call", "logout"}});
        session.reset();
        // The file goes as well as the session in memory, otherwise the next Start would load it
        // and log the user in again.
        Files::Remove(SessionFile());
    }

    void Refresh(bool anew, OkSdk::Completion completed) { RunRefresh(anew, std::move(completed)); }

    void Call(std::string method, std::map<std::string, std::string> parameters, OkSdk::RestCompletion completed)
    {
        RunCall(std::move(method), std::move(parameters), std::move(completed));
    }

    void ShowDialog(std::string kind, std::string shown, Value sent, OkSdk::Completion completed,
                    std::function<void()> closed)
    {
        Journal({{"call", kind}});
        RunDialog(std::move(kind), std::move(shown), std::move(sent), std::move(completed), std::move(closed));
    }

private:
    // The parameters are taken by value so that they live in the coroutine's frame; references to
    // the caller's objects could dangle after the first co_await. Each path out of here must clear
    // loginUnderWay, which EndLogin does for all but the silent one.
    Task<> RunLogin(std::vector<std::string> asked, OkSdk::Completion completed)
    {
        loginUnderWay = true;
        const Behaviour mode = Behaviour::Of("ok.login");
        co_await NextFrame();
        // Imitates a login that never reports back: no completion is called, but the flag is
        // cleared so that a later login can run.
        if (mode.Is("silent")) {
            Journal({{"answer", "login"}, {"silent", true}});
            loginUnderWay = false;
            co_return;
        }
        if (mode.Is("cancel"))
            co_return EndLogin(false, "ok.login=cancel", completed);

        const std::optional<Value> list = co_await AskStandIn(WebRequest::Get(LoginUrl("accounts")));
        if (!list || !list->IsList())
            co_return EndLogin(false, "the accounts could not be listed", completed);
        std::vector<LocalLoginPanel::Account> accounts;
        // An account whose uid is not text holding a whole number is left out of the list.
        for (const Value& account : list->Items())
            if (const std::optional<int64_t> id = Text::ParseLong(account["uid"].TextOr("")))
                accounts.push_back(
                    {*id, fmt::format("{} {}", account["first_name"].TextOr(""), account["last_name"].TextOr(""))});

        const Ref<SceneObject> root = OpenLocalPanel(LOGIN_PANEL, "OkLoginPanel");
        const Ref<LocalOkLoginPanel> panel = root ? root->Get<LocalOkLoginPanel>() : nullptr;
        // Reached when nothing was opened and also when the opened object lacks the panel
        // component; in the second case the root has to be closed here, or it would stay on the
        // screen.
        if (!panel) {
            CloseLocalPanel(root);
            co_return EndLogin(false, "there is no login panel", completed);
        }
        panel->Show(std::move(accounts), Text::Join(asked, ", "));
        // Two levels of optional tell three states apart: an empty outer one means no answer yet,
        // an empty inner one means Cancel, and a filled inner one is the chosen account's id.
        std::optional<std::optional<int64_t>> answer;
        // The handler writes through a reference to a local of this coroutine, which stays alive
        // in the frame while the loop below waits.
        panel->answered += {this, [&answer](std::optional<int64_t> user) { answer = user; }};
        // The loop also ends when the panel itself goes away without an answer, which is then
        // treated like Cancel.
        while (panel && !answer)
            co_await NextFrame();
        // The switches belong to the panel, so they are read before it is closed.
        const std::vector<std::string> granted = panel ? panel->GrantedPermissions(asked) : std::vector<std::string>{};
        CloseLocalPanel(panel ? Ref(&panel->Object()) : nullptr);
        if (!answer || !*answer)
            co_return EndLogin(false, "cancelled on the panel", completed);

        WebForm form{{"uid", **answer}, {"permissions", Text::Join(granted, ";")}};
        // The lifetime is sent only when the behaviour gives a positive number of seconds;
        // otherwise the field is absent from the form.
        if (const Behaviour lifetime = Behaviour::Of("ok.token_lifetime"); lifetime.seconds > 0)
            form.Add("lifetime", lifetime.WholeSeconds());
        const std::optional<Value> body = co_await AskStandIn(WebRequest::Post(LoginUrl("token"), form));
        // The session records the granted permissions, not the asked ones, so a later renewal asks
        // for no more than the user allowed.
        const std::optional<Session> issued = body ? Session::From(*body, granted) : std::nullopt;
        if (!issued)
            co_return EndLogin(false, "no token was issued", completed);
        session = issued;
        SaveSession();
        EndLogin(true, "", completed);
    }

    void EndLogin(bool success, std::string_view why, const OkSdk::Completion& completed)
    {
        // Cleared before the completion is called, so that the completion may itself start another
        // login.
        loginUnderWay = false;
        if (success && session)
            Journal({{"answer", "login"}, {"uid", session->uid}, {"expiresAt", session->expiresAt}});
        else if (!success)
            Journal({{"answer", "login"}, {"success", false}, {"why", why}});
        completed(success);
    }

    /// A refresh spends the refresh token for a new access token; a renewal asks for the authorisation once more,
    /// which the user gave before, so no panel shows.
    Task<> RunRefresh(bool anew, OkSdk::Completion completed)
    {
        const char* name = anew ? "refreshOAuth" : "refreshAccessToken";
        Journal({{"call", name}});
        co_await NextFrame();
        std::optional<Session> renewed;
        // Without a session no request is sent and the completion gets false.
        if (session) {
            // A copy is taken because the member can be reset or replaced while the request is
            // awaited.
            const Session old = *session;
            // A renewal posts the uid and permissions to "token", and a refresh posts the refresh
            // token to "refresh". Both answers are read by Session::From, with the old permissions
            // carried over.
            const WebForm form = anew ? WebForm{{"uid", old.uid}, {"permissions", Text::Join(old.permissions, ";")}}
                                      : WebForm{{"refresh_token", old.refreshToken}};
            const std::optional<Value> body =
                co_await AskStandIn(WebRequest::Post(LoginUrl(anew ? "token" : "refresh"), form));
            renewed = body ? Session::From(*body, old.permissions) : std::nullopt;
        }
        // The session is tested again after the wait: if Logout ran meanwhile, storing the answer
        // would log the user back in. A failed request leaves the old session in place.
        if (renewed && session) {
            session = renewed;
            SaveSession();
        }
        Journal({{"answer", name}, {"success", renewed.has_value()}});
        completed(renewed.has_value());
    }

    Task<> RunCall(std::string method, std::map<std::string, std::string> parameters, OkSdk::RestCompletion completed)
    {
        ValueDictionary logged{{"call", "rest"}, {"method", method}};
        // Each name and value is escaped, so an "&" or "=" inside a parameter cannot split the
        // query. Without a session the access token is sent empty.
        std::string query = "method=" + EscapeUrl(method) +
                            "&format=json&application_key=" + EscapeUrl(OkSdk::ApplicationId()) +
                            "&access_token=" + EscapeUrl(session ? session->accessToken : "");
        for (const auto& [name, value] : parameters) {
            query += "&" + EscapeUrl(name) + "=" + EscapeUrl(value);
            // The journal gets the method and the caller's parameters; the application key and the
            // access token added above go into the query alone.
            logged.Set(name, value);
        }
        Journal(logged);
        const auto request = WebRequest::Get(ApiUrl() + "?" + query);
        request->SetTimeout(30);
        co_await request->Send();
        const WebAnswer& answer = request->Answer();
        const std::optional<Value> body = answer.Succeeded() ? Json::Parse(answer.body) : std::nullopt;
        // An answer that arrives can still be a failure: a dictionary with "error_code" counts as
        // one, as does a body that is not JSON. A list or a plain value counts as success.
        const bool success = body && !(body->IsDictionary() && body->Has("error_code"));
        Journal({{"answer", "rest"}, {"method", method}, {"success", success}});
        // The second argument is the raw body whenever the request itself succeeded, even if
        // success is false, so the caller can read the error in it. The request's own error text
        // is passed only when the request failed.
        completed(success, answer.Succeeded() ? answer.body : answer.error);
    }

    /// The network's dialogs lie on the game's screen; until one is answered, the game behind it takes no taps.
    Task<> RunDialog(std::string kind, std::string shown, Value sent, OkSdk::Completion completed,
                     std::function<void()> closed)
    {
        // Any kind other than "invite" opens the publish dialog.
        const bool send = co_await AskOnDialog(kind == "invite" ? "OkInviteDialog" : "OkPublishDialog",
                                               Translator::Translate("lblLocalOkDialog"), shown);
        // Just one of the two callbacks runs, completed on sending and closed otherwise, so
        // completed is never given false here.
        if (send) {
            Journal({{"answer", kind}, {"sent", sent}});
            completed(true);
        } else {
            Journal({{"answer", kind}, {"closed", true}});
            closed();
        }
    }

    static std::filesystem::path SessionFile() { return Folders::Data() / SESSION_FILE; }

    void LoadSession()
    {
        ReadKept(SessionFile(), "the kept OK session is damaged", [this](const std::optional<Value>& value) {
            // The permissions come from the file itself here, unlike at login, where the panel
            // supplies them. The lambda returns false when there is no value or it lacks a
            // required field, and the session is then empty.
            session = value ? Session::From(*value, TextsOf((*value)["permissions"])) : std::nullopt;
            return session.has_value();
        });
    }

    void SaveSession() const
    {
        // With no session nothing is written and an existing file is left alone; removing it is
        // Logout's work.
        if (session)
            Keep(SessionFile(), session->ToValue());
    }

    bool initialized = false;
    bool loginUnderWay = false;
    std::optional<Session> session;
};

// The object is created on the first call and shared by the public functions below, so they all
// see the same session and flags.
LocalOkSdk& Sdk()
{
    static LocalOkSdk sdk;
    return sdk;
}

// Builds two forms of the attachments in one pass: the returned text, one line each, for the
// dialog, and the list in sent for the journal. A text "Hi" followed by an application titled
// "Farm" with the action "Play" is shown as "Hi" and then "[Farm: Play]". Whatever sent held
// before is replaced.
std::string Describe(const std::vector<OkAttachment>& attachments, Value& sent)
{
    std::vector<std::string> lines;
    sent = Value::NewList();
    for (const OkAttachment& attachment : attachments) {
        switch (attachment.kind) {
        case OkAttachment::Kind::Text:
            lines.push_back(attachment.text);
            sent.Add(ValueDictionary{{"type", "text"}, {"text", attachment.text}});
            break;
        case OkAttachment::Kind::Photo:
            lines.push_back(Translator::Translate("lblLocalPhotoBytes", {std::to_string(attachment.photoJpeg.size())}));
            // Only the size of the photo is recorded, not its bytes.
            sent.Add(ValueDictionary{{"type", "photo"}, {"bytes", static_cast<int64_t>(attachment.photoJpeg.size())}});
            break;
        case OkAttachment::Kind::Application:
            lines.push_back(fmt::format("[{}: {}]", attachment.title, attachment.actionText));
            sent.Add(ValueDictionary{{"type", "app"},
                                     {"text", attachment.text},
                                     {"picture", attachment.pictureUrl},
                                     {"mark", attachment.pictureMark},
                                     {"title", attachment.title},
                                     {"action", attachment.actionText},
                                     {"actionMark", attachment.actionMark}});
            break;
        }
    }
    return Text::Join(lines, "\n");
}

} // namespace

void OkSdk::Start(Completion completed)
{
    Sdk().Start(std::move(completed));
}

bool OkSdk::IsInitialized()
{
    return Sdk().IsInitialized();
}

bool OkSdk::IsLoggedIn()
{
    return Sdk().IsLoggedIn();
}

void OkSdk::Login(const std::vector<std::string>& permissions, Completion completed)
{
    Sdk().Login(permissions, std::move(completed));
}

void OkSdk::Logout()
{
    Sdk().Logout();
}

int64_t OkSdk::AccessTokenExpiry()
{
    return Sdk().AccessTokenExpiry();
}

bool OkSdk::IsRefreshTokenValid()
{
    return Sdk().IsRefreshTokenValid();
}

void OkSdk::RefreshAccessToken(Completion completed)
{
    Sdk().Refresh(false, std::move(completed));
}

void OkSdk::RefreshOAuth(Completion completed)
{
    Sdk().Refresh(true, std::move(completed));
}

void OkSdk::Call(const std::string& method, const std::map<std::string, std::string>& parameters,
                 RestCompletion completed)
{
    Sdk().Call(method, parameters, std::move(completed));
}

void OkSdk::CurrentUser(const std::string& fields, std::function<void(std::optional<OkUser>)> completed)
{
    std::map<std::string, std::string> parameters;
    // Empty fields leave the parameter out instead of sending it with an empty value.
    if (!fields.empty())
        parameters["fields"] = fields;
    // Builds on Call, which already reports an "error_code" body as a failure. The user is handed
    // over only if the body has a textual uid; the names and the picture may be empty.
    Call("users.getCurrentUser", parameters, [completed](bool success, const std::string& body) {
        const std::optional<Value> user = success ? Json::Parse(body) : std::nullopt;
        if (!user || !(*user)["uid"].IsText())
            return completed(std::nullopt);
        completed(OkUser{(*user)["uid"].TextOr(""), (*user)["first_name"].TextOr(""), (*user)["last_name"].TextOr(""),
                         (*user)["pic_1"].TextOr("")});
    });
}

void OkSdk::ShowInvite(const std::string& message, const std::vector<std::string>& uids, Completion completed,
                       std::function<void()> closed)
{
    ValueList selected;
    for (const std::string& uid : uids)
        selected.emplace_back(uid);
    // The dialog shows only the message; the chosen uids go into the value that is journalled if
    // the user confirms.
    Sdk().ShowDialog("invite", message, ValueDictionary{{"message", message}, {"uids", selected}}, std::move(completed),
                     std::move(closed));
}

void OkSdk::ShowPublish(const std::vector<OkAttachment>& attachments, Completion completed,
                        std::function<void()> closed)
{
    Value sent;
    // Kept as a statement of its own because it fills sent, which the next call reads; the order
    // in which arguments of one call are evaluated is not fixed.
    const std::string shown = Describe(attachments, sent);
    Sdk().ShowDialog("publish", shown, ValueDictionary{{"attachments", sent}}, std::move(completed), std::move(closed));
}

std::string OkSdk::ApplicationId()
{
    return Config::GetText("ok.app_id", DEFAULT_APPLICATION_ID);
}

} // namespace vendors
