/*
 * Carries the web services' calls to the hosting page and helps them wait for and read its
 * answers. A function name, its parameters and a callback's id go out to the page's callbackPool
 * object, and the action stored in that callback receives the answer. A coroutine that needs the
 * answer polls a condition through Answer, which reports a long silence but does not end the wait.
 * The JSON helpers turn missing or ill-typed members into empty text, so their callers need no
 * checks of their own.
 */
#include "game/social/web/PageBridge.h"

#include "engine/device/Device.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/value/Json.h"
#include "game/server/http/Manager.h"
#include "game/social/SocialSettings.h"
#include "game/social/web/CallbackPool.h"

#include <fmt/format.h>

namespace PageBridge {

namespace {

constexpr int WINDOW_WIDTH = 960;
constexpr int WINDOW_HEIGHT = 600;
/// Longer than any page takes to answer, even over a slow network.
constexpr double PAGE_PATIENCE_SECONDS = 15;

} // namespace

void Call(const std::string& function, const Arguments& arguments)
{
    vendors::HostingPage::Call(function, arguments);
}

void Evaluate(const std::string& script)
{
    vendors::HostingPage::Evaluate(script);
}

void CallThroughCallback(CallbackPool& pool, const std::string& function, const std::string& parameters,
                         Delegate<const Value&, Callback&> action)
{
    const std::shared_ptr<Callback> callback = pool.getCallback(CallbackType::DISPOSABLE);
    // Set before the call goes out, so that an answer finds its action in place; the page learns
    // only the callback's id.
    callback->action = std::move(action);
    Call("callbackPool.call", {function, parameters, callback->Id()});
}

void ListenThroughCallback(CallbackPool& pool, const std::string& function, const std::string& parameters,
                           const std::string& event, Delegate<const Value&, Callback&> action)
{
    const std::shared_ptr<Callback> callback = pool.getCallback(CallbackType::PERMANENT);
    callback->action = std::move(action);
    Call("callbackPool.listen", {function, parameters, event, callback->Id()});
}

Awaited::Awaited(std::string what) : what(std::move(what)), since(Time::PreciseNow()) {}

bool Awaited::By(bool answered)
{
    if (!answered && !told && Time::PreciseNow() - since >= PAGE_PATIENCE_SECONDS) {
        told = true;
        Logger::Warning(
            fmt::format("The page has not answered {} in {} s, and the game waits on", what, PAGE_PATIENCE_SECONDS));
    }
    return answered;
}

Until Answer(std::string awaited, std::function<bool()> answered)
{
    // The lambda owns the Awaited and is mutable, so its start time and its told flag last from
    // one poll to the next. The clock runs from this call, not from the first poll.
    return Until([awaited = Awaited(std::move(awaited)), answered = std::move(answered)]() mutable {
        return awaited.By(answered());
    });
}

void LogToConsole(const std::string& text)
{
    if (!Device::IsDevelopmentBuild())
        return;
    Call("console.log", {text});
    Logger::Info(text);
}

void LeaveFullScreen(bool always)
{
    if (always || Screen::IsFullscreen())
        Screen::SetResolution(WINDOW_WIDTH, WINDOW_HEIGHT, false);
}

void RequestInviteFuel(Delegate<> onSuccess)
{
    // With no bonus on offer nothing is requested and onSuccess does not run, just as after a
    // failed request.
    if (!SocialSettings::IsBonusForInviteAvailable())
        return;
    Http::Manager::FuelForInvite(Http::ResultCallback::Unowned([onSuccess](bool success, const Http::Response&) {
        if (success && onSuccess)
            onSuccess();
    }));
}

std::optional<std::map<std::string, Value>> ParseObject(const std::string& text)
{
    const std::optional<Value> value = Json::Parse(text);
    // An empty object gives an empty map, while a list, a bare number or broken JSON gives none.
    if (!value || !value->IsDictionary())
        return std::nullopt;
    std::map<std::string, Value> members;
    for (const auto& [key, member] : value->Entries())
        members[key] = member;
    return members;
}

std::string TextIn(const std::optional<std::map<std::string, Value>>& object, const std::string& key)
{
    if (!object)
        return "";
    const auto found = object->find(key);
    return found != object->end() && found->second.IsText() ? found->second.TextOr("") : "";
}

std::vector<std::string> TextsIn(const std::optional<std::map<std::string, Value>>& object,
                                 const std::vector<std::string>& keys)
{
    std::vector<std::string> texts;
    texts.reserve(keys.size());
    for (const std::string& key : keys)
        texts.push_back(TextIn(object, key));
    return texts;
}

std::string Masked(std::string text, const std::vector<std::string>& secrets)
{
    for (const std::string& secret : secrets)
        for (size_t at = secret.empty() ? std::string::npos : text.find(secret); at != std::string::npos;
             at = text.find(secret, at + 3))
            text.replace(at, secret.size(), "***");
    return text;
}

} // namespace PageBridge
