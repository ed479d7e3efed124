// The page around the game. Without "social.page" there is none, as on a device. With it, a local page of the network
// stands in: it logs the account "page.user" in through the server's stand-in, signs its launch parameters with
// "page.key", forwards the network's interface calls to the stand-in, answers Mail.ru's photo and stream calls itself
// and shows its invitation and post dialogs as local panels.

#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/base/Digest.h"
#include "engine/base/Logger.h"
#include "engine/base/Text.h"
#include "engine/base/Tracked.h"
#include "engine/device/Config.h"
#include "engine/value/Json.h"
#include "engine/web/WebRequest.h"
#include "engine/widgets/Translator.h"
#include "vendors/Behaviour.h"
#include "vendors/Journal.h"
#include "vendors/social/HostingPage.h"
#include "vendors/social/LocalPanels.h"

#include <fmt/format.h>

#include <map>

namespace vendors {
namespace {

using namespace engine;

constexpr const char* JOURNAL = "page";
constexpr const char* POOL = "CallbackPool";
constexpr const char* DEFAULT_PAGE_KEY = "lumbrook-page-local";
constexpr const char* VK_API_VERSION = "5.131";
constexpr int64_t VK_APPLICATION = 51000124; ///< The web application of the VK settings.
constexpr const char* MAIL_APPLICATION = "720001";

// A static inside the function is built on first use, so an object may register at any time, even
// during static initialisation.
std::map<std::string, HostingPage::Receiver>& Receivers()
{
    static std::map<std::string, HostingPage::Receiver> receivers;
    return receivers;
}

std::string ServerUrl()
{
    return Config::GetText("server.url");
}

/// The hex SHA-512 of the key that the page shares with the game server, and the values in order.
std::string Signature(const std::vector<std::string>& values)
{
    // The key comes first and the values follow with nothing between them, so their order is part
    // of the result: for user 7 the VK launch hashes the key, then "7", then "51000124".
    std::string text = Config::GetText("page.key", DEFAULT_PAGE_KEY);
    for (const std::string& value : values)
        text += value;
    return Digest::Hex(Digest::Sha512(text));
}

// The handlers take their arguments as text, so the number 5 arrives there as "5".
std::string TextOf(const HostingPage::Argument& argument)
{
    if (const auto* text = std::get_if<std::string>(&argument))
        return *text;
    if (const auto* number = std::get_if<int64_t>(&argument))
        return std::to_string(*number);
    return fmt::format("{}", std::get<double>(argument));
}

// Keeps numbers as numbers for the journal, where TextOf would turn them into text.
Value ValueOf(const HostingPage::Argument& argument)
{
    if (const auto* number = std::get_if<int64_t>(&argument))
        return *number;
    if (const auto* fraction = std::get_if<double>(&argument))
        return *fraction;
    return std::get<std::string>(argument);
}

// Acts as the page for one account. Call notes the call and starts Handle, which picks the work by
// the function's name and answers through HostingPage::Send. The session, the Mail.ru listeners
// and the photos are shared by all calls and last for the run.
class LocalPage final : public Tracked {
public:
    void Call(const std::string& function, const std::vector<HostingPage::Argument>& arguments)
    {
        ValueList logged;
        for (const HostingPage::Argument& argument : arguments)
            logged.push_back(ValueOf(argument));
        WriteJournal(JOURNAL, {{"call", function}, {"arguments", logged}});
        std::vector<std::string> texts;
        texts.reserve(arguments.size());
        for (const HostingPage::Argument& argument : arguments)
            texts.push_back(TextOf(argument));
        // The task is not awaited, so the game goes on while a request or a dialog is still open.
        Handle(function, std::move(texts));
    }

private:
    std::string Network() const { return HostingPage::Network(); }
    std::string User() const { return Config::GetText("page.user"); }

    // Takes its arguments by value, because the caller's may be gone once the coroutine has been
    // suspended. The helpers below do the same.
    Task<> Handle(std::string function, std::vector<std::string> texts)
    {
        // A missing argument reads as empty text, so a call with too few of them goes on with
        // blanks and does not read past the end.
        const auto at = [&texts](size_t index) { return index < texts.size() ? texts[index] : std::string(); };
        // The callback's id is the third argument: "17" gives 17, and text that is no number gives
        // -1, under which the answer is still sent.
        if (function == "callbackPool.call")
            co_return co_await Answer(at(0), at(1), Json::Parse(at(2)).value_or(Value()).LongOr(-1));
        if (function == "callbackPool.listen")
            co_return co_await ListenCall(at(0), at(1), at(2), Text::ParseLong(at(3)).value_or(-1));
        // The page keeps no table of callbacks, so there is nothing to release.
        if (function == "callbackPool.release")
            co_return;
        if (function == "getUrlVars")
            co_return co_await SendUrlVars(at(0), at(1));
        if (function == "OKAPIWrapper.getAppParams")
            co_return co_await SendOkParameters(at(0), at(1));
        // Here the parameters come first and the object and method after them, unlike the calls
        // around it. A failed request still sends a message, with an empty body.
        if (function == "OKAPIWrapper.callApi") {
            const std::optional<Value> parameters = Json::Parse(at(0));
            const std::string body = co_await OkRest(parameters ? *parameters : Value());
            co_return HostingPage::Send(at(1), at(2), body);
        }
        if (function == "MMAPIWrapper.get_app_params")
            co_return HostingPage::Send(at(0), at(1), Json::Write(MailParameters()));
        if (function == "MMAPIWrapper.get_profile_info")
            co_return HostingPage::Send(at(0), at(1), Json::Write(ProfileOfUser("pic_small")));
        if (function == "MMAPIWrapper.install_event_listener") {
            // The event's name is the third argument, the object and method to call are the first
            // two. A second listener for the same event replaces the first.
            mailListeners[at(2)] = {at(0), at(1)};
            co_return;
        }
        if (function == "ShowInvite" || function == "inviteFriend" || function == "MMAPIWrapper.invite")
            co_return co_await Invite(function, texts);
        if (function == "OKAPIWrapper.post") {
            // The outcome goes to the journal only; the game gets no message about this post.
            const bool sent =
                co_await AskOnDialog("PagePostDialog", Title(), at(0) + "\n" + Translator::Translate("lblLocalPhoto"));
            WriteJournal(JOURNAL, {{"answer", function}, {"sent", sent}, {"text", at(0)}});
        }
        // The other functions (payments, levels, achievements, the window) have no answer.
    }

    std::string Title() const
    {
        const std::string network = Network();
        return Translator::Translate(network == "vk"   ? "lblLocalVkPage"
                                     : network == "ok" ? "lblLocalOkPage"
                                                       : "lblLocalMailPage");
    }

    /// The account's session with the network's stand-in, which the page keeps for the run.
    Task<std::string> Session()
    {
        // Calls that arrive during a login wait for it and share its result, so that each does not
        // log in by itself.
        while (sessionUnderWay)
            co_await NextFrame();
        // Without an account the session stays empty and no request is made.
        if (!session.empty() || User().empty())
            co_return session;
        const bool vk = Network() == "vk";
        // Mail.ru needs no login at the server here: 16 random bytes, written as 32 hex digits,
        // serve as the session.
        if (Network() == "mail") {
            session = Digest::Hex(Digest::RandomBytes(16));
            co_return session;
        }
        // Set before the first wait of the login, so no other call can pass the loop above in
        // between.
        sessionUnderWay = true;
        const WebForm form = vk ? WebForm{{"user_id", User()}, {"scope", "WALL,GROUPS,FRIENDS,PHOTOS"}}
                                : WebForm{{"uid", User()}, {"permissions", "VALUABLE_ACCESS;PHOTO_CONTENT"}};
        const std::optional<Value> answer =
            co_await AskStandIn(WebRequest::Post(ServerUrl() + (vk ? "/vk/login/token" : "/ok/login/token"), form));
        // The two networks name the token differently. A failed login leaves the session empty, so
        // the next call tries again.
        session = answer ? (*answer)[vk ? "accessToken" : "access_token"].TextOr("") : "";
        // Cleared after a failure as well; otherwise the waiting calls would never leave their
        // loop.
        sessionUnderWay = false;
        if (session.empty())
            Logger::Warning("The local page could not log " + User() + " in");
        co_return session;
    }

    Task<> SendUrlVars(std::string object, std::string method)
    {
        const std::string token = co_await Session();
        const std::string api = std::to_string(VK_APPLICATION);
        // The signature covers the user and the application. The token travels beside it,
        // unsigned.
        HostingPage::Send(object, method,
                          Json::Write(ValueDictionary{{"viewer_id", User()},
                                                      {"api_id", api},
                                                      {"auth_key", Signature({User(), api})},
                                                      {"access_token", token}}));
    }

    Task<> SendOkParameters(std::string object, std::string method)
    {
        const std::string key = co_await Session();
        // Here the session key is part of what is signed, so the login has to be finished first.
        HostingPage::Send(object, method,
                          Json::Write(ValueDictionary{{"logged_user_id", User()},
                                                      {"session_key", key},
                                                      {"auth_sig", Signature({User(), key})},
                                                      {"api_server", ServerUrl() + "/ok/"}}));
    }

    /// The launch parameters, signed as the game server reads them: the pairs but "sig", by key, one after the other.
    Value MailParameters()
    {
        // This method cannot wait, so it makes the session itself, in the same form as Session
        // does. Both fill the same field, so whichever runs first decides the key for the run.
        if (session.empty())
            session = Digest::Hex(Digest::RandomBytes(16));
        ValueDictionary parameters{{"app_id", MAIL_APPLICATION}, {"session_key", session}, {"vid", User()}};
        std::string pairs;
        for (const auto& [key, value] : parameters)
            pairs += key + "=" + value.TextOr("");
        // For user 7 the signed text is the page's key, "7", then "app_id=720001session_key=", the
        // session and "vid=7". The signature is added only after the pairs are joined, so it does
        // not cover itself.
        parameters.Set("sig", Signature({User(), pairs}));
        return parameters;
    }

    // The caller chooses the name of the picture's field. The address lies under the reserved
    // domain "invalid", which never resolves, so the picture cannot be loaded.
    Value ProfileOfUser(const std::string& pictureKey) const
    {
        return ValueDictionary{{"uid", User()},
                               {"first_name", Config::GetText("page.first_name", "Player")},
                               {"last_name", Config::GetText("page.last_name", User())},
                               {pictureKey, fmt::format("https://{}.invalid/avatars/{}.png", Network(), User())}};
    }

    Task<std::string> OkRest(Value parameters)
    {
        std::string query = "format=json&access_token=" + EscapeUrl(co_await Session());
        // Text goes in as it is and other values as JSON: the number 5 becomes "5" and a list
        // becomes its JSON text, escaped for the address.
        for (const auto& [name, value] : parameters.Entries())
            query += "&" + EscapeUrl(name) + "=" + EscapeUrl(value.IsText() ? value.TextOr("") : Json::Write(value));
        const auto request = WebRequest::Get(ServerUrl() + "/ok/api?" + query);
        request->SetTimeout(30);
        co_await request->Send();
        // A request that did not succeed gives empty text, so the callers learn that it failed but
        // not why.
        co_return request->Answer().Succeeded() ? request->Answer().body : std::string();
    }

    Task<Value> VkMethod(std::string method, Value parameters)
    {
        WebForm form;
        for (const auto& [name, value] : parameters.Entries())
            form.Add(name, value.IsText() ? value.TextOr("") : Json::Write(value));
        // The method, token and version go into the address, while the game's parameters travel in
        // the form.
        const std::string url = fmt::format("{}/vk/method/{}?access_token={}&v={}", ServerUrl(), EscapeUrl(method),
                                            EscapeUrl(co_await Session()), VK_API_VERSION);
        // Without an answer the result is an empty value, so the game's callback is still
        // completed.
        co_return (co_await AskStandIn(WebRequest::Post(url, form))).value_or(Value());
    }

    void AnswerCallback(int64_t callback, const Value& result)
    {
        // Wraps a result for the game's callback pool: callback 17 gets an object with "id" 17 and
        // the result under "object".
        HostingPage::Send(POOL, "callbackHandler", Json::Write(ValueDictionary{{"id", callback}, {"object", result}}));
    }

    /// A call through a callback: an interface method of the network, or one of Mail.ru's that the page answers.
    Task<> Answer(std::string function, std::string parametersText, int64_t callback)
    {
        const Value parameters = Json::Parse(parametersText).value_or(Value());
        if (function == "FAPI.Client.call") {
            const std::string body = co_await OkRest(parameters);
            const std::optional<Value> data = Json::Parse(body);
            // An error is a body that is not JSON, or a dictionary with "error_code". A list or a
            // plain value counts as success. The data is read only on the success side, where it
            // is known to exist.
            const bool failed = !data || (data->IsDictionary() && data->Has("error_code"));
            co_return AnswerCallback(callback, failed ? Value(ValueDictionary{{"status", "error"}, {"error", body}})
                                                      : Value(ValueDictionary{{"status", "ok"}, {"data", *data}}));
        }
        if (function == "mailru.common.photos.get") {
            // The photo's id is the second item of the list. Any other shape gives an empty id,
            // which matches no photo because ids start at "1", and the answer is an empty list.
            const std::string pid = parameters.IsList() && parameters.Count() > 1 ? parameters[1].TextOr("") : "";
            const auto photo = photos.find(pid);
            Value list = Value::NewList();
            if (photo != photos.end())
                list.Add(ValueDictionary{{"pid", pid}, {"src", photo->second}});
            co_return AnswerCallback(callback, list);
        }
        // On VK any other name is passed on as a method of its interface. On the other networks an
        // unknown name is only logged, and its callback gets no answer.
        if (Network() == "vk")
            co_return AnswerCallback(callback, co_await VkMethod(function, parameters));
        Logger::Warning("The local page has no function " + function);
    }

    /// Mail.ru's listener calls: the photo's upload into the album, and the post to the stream.
    Task<> ListenCall(std::string function, std::string parametersText, std::string event, int64_t callback)
    {
        // Listener ids count from 1. The pool is told which id belongs to the callback before any
        // occurrence is sent, and also when the function turns out to be unknown.
        const int64_t listener = ++nextListener;
        HostingPage::Send(POOL, "setMailruEventId",
                          Json::Write(ValueDictionary{{"callbackId", callback}, {"mailruEventId", listener}}));
        const Value parameters = Json::Parse(parametersText).value_or(Value());
        // One listener call answers its callback more than once, first with "opened" and later
        // with the outcome. Each occurrence carries the event's name that the game passed in.
        const auto occur = [this, callback, event](Value occurrence) {
            occurrence.Set("event", event);
            AnswerCallback(callback, occurrence);
        };
        if (function == "mailru.common.photos.upload") {
            const std::string pid = std::to_string(++nextPhoto);
            // Stored before the dialog opens, because the dialog's text shows the address from
            // here.
            photos[pid] = parameters["url"].TextOr("");
            occur(ValueDictionary{{"status", "opened"}});
            const bool sent = co_await AskOnDialog("PageUploadDialog", Title(),
                                                   Translator::Translate("lblLocalPhoto") + " " + photos[pid]);
            // Only a confirmed upload tells the game the photo's id, with which it can then ask
            // for the photo's address.
            co_return occur(sent ? ValueDictionary{{"status", "uploadSuccess"}, {"pid", pid}}
                                 : ValueDictionary{{"status", "closed"}});
        }
        if (function == "mailru.common.stream.post") {
            occur(ValueDictionary{{"status", "opened"}});
            const bool sent =
                co_await AskOnDialog("PagePostDialog", Title(),
                                     parameters["text"].TextOr("") + "\n" + Translator::Translate("lblLocalPhoto") +
                                         " " + parameters["img_url"].TextOr(""));
            WriteJournal(JOURNAL, {{"answer", function}, {"sent", sent}, {"post", parameters}});
            // The callback hears of a refusal too, as "closed", so the game is not left waiting
            // after "opened".
            co_return occur(ValueDictionary{{"status", sent ? "publishSuccess" : "closed"}});
        }
        Logger::Warning("The local page has no listener function " + function);
    }

    Task<> Invite(std::string function, std::vector<std::string> texts)
    {
        // The message is the third argument for "inviteFriend" and the "text" of the JSON in the
        // first for Mail.ru. "ShowInvite" has none.
        const std::string message = function == "inviteFriend" && texts.size() > 2 ? texts[2]
                                    : function == "MMAPIWrapper.invite" && !texts.empty()
                                        ? Json::Parse(texts[0]).value_or(Value())["text"].TextOr("")
                                        : "";
        const bool sent = co_await AskOnDialog("PageInviteDialog", Title(), message);
        WriteJournal(JOURNAL, {{"answer", function}, {"sent", sent}});
        // The networks answer differently. VK's object hears only of an invitation that was sent,
        // never of a refusal; "inviteFriend" always gets "ok" or "cancel" at the object and method
        // in its first two arguments.
        if (function == "ShowInvite") {
            if (sent)
                HostingPage::Send("VKManager", "FriendInviteCallback", std::nullopt);
        } else if (function == "inviteFriend") {
            HostingPage::Send(!texts.empty() ? texts[0] : "", texts.size() > 1 ? texts[1] : "",
                              Json::Write(ValueDictionary{{"result", sent ? "ok" : "cancel"}}));
        } else if (const auto listener = mailListeners.find("app.friendsInvitation"); listener != mailListeners.end()) {
            // The status is "closed" in both cases. An invitation that was sent differs only by
            // its "data" list, here with one entry.
            Value answer = ValueDictionary{{"status", "closed"}};
            if (sent)
                answer.Set("data", ValueList{Value("friend")});
            HostingPage::Send(listener->second.first, listener->second.second, Json::Write(answer));
        }
    }

    std::string session;
    // True only while a login request is under way; a Mail.ru session is made without a wait and
    // never sets it.
    bool sessionUnderWay = false;
    std::map<std::string, std::pair<std::string, std::string>> mailListeners; ///< Event, object and method.
    std::map<std::string, std::string> photos;                                ///< The album's addresses by id.
    int64_t nextListener = 0;
    int64_t nextPhoto = 0;
};

// Built at the first call that finds a page configured, then kept until the program ends, so its
// coroutines can go on using it across frames.
LocalPage& Page()
{
    static LocalPage page;
    return page;
}

Task<> Deliver(std::string objectName, std::string method, std::optional<std::string> text)
{
    // The wait keeps a receiver from running inside the very call that caused the message. The
    // receiver is looked up only afterwards, so an object that registers in the meantime still
    // gets the message and one that was forgotten does not.
    co_await NextFrame();
    const auto receiver = Receivers().find(objectName);
    if (receiver == Receivers().end())
        co_return Logger::Warning(fmt::format("The page's message {} goes to no object {}", method, objectName));
    receiver->second(method, text);
}

} // namespace

std::string HostingPage::Network()
{
    return Behaviour::Of("social.page").word;
}

void HostingPage::Call(const std::string& function, const std::vector<Argument>& arguments)
{
    // Without a page the call leaves no trace, not even in the journal.
    if (!Network().empty())
        Page().Call(function, arguments);
}

void HostingPage::Evaluate(const std::string& script)
{
    // The script is only written down, never run.
    if (!Network().empty())
        WriteJournal(JOURNAL, {{"evaluate", script}});
}

void HostingPage::Listen(const std::string& objectName, Receiver receiver)
{
    // A second receiver under the same name replaces the first, so each object name has one at
    // most.
    Receivers()[objectName] = std::move(receiver);
}

void HostingPage::Forget(const std::string& objectName)
{
    // Forgetting a name that was never registered does nothing. Messages already on their way to a
    // forgotten object end as a warning in the log.
    Receivers().erase(objectName);
}

void HostingPage::Send(const std::string& objectName, const std::string& method, std::optional<std::string> text)
{
    // Does not ask whether there is a page, so messages reach their receivers without one too. The
    // task runs on by itself and owns copies of the names and the text.
    Deliver(objectName, method, std::move(text));
}

} // namespace vendors
