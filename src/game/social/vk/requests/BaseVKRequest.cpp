/*
 * Sends a VK request and brings the answer back to the object that made it. Execute turns the
 * parameters into a form and the token into an address, and Send starts the transfer. Transfer
 * hands a successful body to ParseResponse, then raises OnComplete whatever the outcome.
 * Subclasses fill the parameters before they call the base Execute, or prepare a request of their
 * own and call Send directly. Yield wraps the same path for callers that wait.
 */
#include "game/social/vk/requests/BaseVKRequest.h"

#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/value/Json.h"
#include "game/core/logging/Log.h"
#include "game/social/vk/VK.h"
#include "game/social/vk/VKAccessToken.h"
#include "game/social/vk/VKSettings.h"

#include <stdexcept>

namespace {

constexpr int TIMEOUT_SECONDS = 30;

std::string TextOf(const BaseVKRequest::Parameter& value)
{
    return std::visit(
        [](const auto& held) {
            // The choice is made at compile time because std::to_string has no overload for a
            // string.
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>)
                return held;
            else
                return std::to_string(held);
        },
        value);
}

} // namespace

std::string BaseVKRequest::REQUEST_URL()
{
    return Config::GetText("vk.api_url", Config::GetText("server.url") + "/vk/method/");
}

const std::shared_ptr<Fix_LetsEncrypt_CertificateHandler>& BaseVKRequest::SharedCertificateHandler()
{
    // The first request of a run decides for all.
    static const std::shared_ptr<Fix_LetsEncrypt_CertificateHandler> handler =
        Device::ApiLevel() <= ANDROID_API_LEVEL_WITH_LETS_ENCRYPT_SERTIFICATE_BUG
            ? std::make_shared<Fix_LetsEncrypt_CertificateHandler>()
            : nullptr;
    // Level 25 still gets the handler; from 26 on this is null.
    return handler;
}

void BaseVKRequest::Execute()
{
    // Read anew on each execution; a missing token throws before anything is marked as executing.
    const std::shared_ptr<VKAccessToken> token = VK::Token();
    if (!token)
        throw std::runtime_error("Can't send request without AccessToken!");

    WebForm form;
    for (const auto& [name, value] : parameters)
        form.Add(name, TextOf(value));
    // Token and version travel in the query, the parameters in the body: "users.get" gives
    // ".../method/users.get?access_token=...&v=...".
    const std::string url = REQUEST_URL() + Method() + "?access_token=" + EscapeUrl(token->AccessToken()) +
                            "&v=" + EscapeUrl(VKSettings::APIVersion());
    Send(WebRequest::Post(url, form));
}

void BaseVKRequest::Insert(const std::string& name, Parameter value)
{
    if (parameters.Contains(name))
        throw std::invalid_argument("An item with the same key has already been added. Key: " + name);
    parameters.Set(name, std::move(value));
}

void BaseVKRequest::Send(WebRequest::Pointer request)
{
    certificateHandler = SharedCertificateHandler();
    request->SetTimeout(TIMEOUT_SECONDS);
    // Set before the transfer starts; set afterwards, it would stay true if the transfer ended at
    // once.
    _isExecuting = true;
    Transfer(shared_from_this(), std::move(request));
}

/// `self` keeps the request alive until its answer has been handled.
Task<> BaseVKRequest::Transfer([[maybe_unused]] std::shared_ptr<BaseVKRequest> self, WebRequest::Pointer request)
{
    co_await request->Send();
    const WebAnswer& answer = request->Answer();
    // The address carries the token, so only the transfer's error is logged.
    if (!answer.Succeeded()) {
        Log::Error(answer.error.empty() ? "HTTP error " + std::to_string(answer.status) : answer.error);
    } else {
        // Success handlers run inside ParseResponse, so their exceptions land here too. Catching
        // them lets OnComplete still be raised, which Yield depends on.
        try {
            ParseResponse(answer.body);
        } catch (const std::exception& failure) {
            Log::Error(std::string("[VK] ") + Method() + ": the answer cannot be read: " + failure.what());
        }
    }
    // The flag is cleared only after the handlers, so IsExecuting() is still true inside them.
    OnComplete();
    _isExecuting = false;
}

Task<> BaseVKRequest::Yield()
{
    TaskSource<> done;
    const Delegate<> mark{this, [done] { done.Finish(); }};
    // Subscribed before Execute, so that even an immediate answer is noticed.
    OnComplete += mark;
    Execute();
    // A refused request never raises OnComplete, and waiting for it would never end.
    if (!_isExecuting) {
        OnComplete -= mark;
        co_return;
    }
    co_await done.GetTask();
    OnComplete -= mark;
}

Value BaseVKRequest::ResponseOf(const std::string& answer)
{
    const std::optional<Value> value = Json::Parse(answer);
    // IsSuccess only searches for the word, so {"error":"no response"} passes there but throws
    // here.
    if (!value || !value->IsDictionary() || !value->Has("response"))
        throw std::invalid_argument("no JSON with a response");
    return (*value)["response"];
}
