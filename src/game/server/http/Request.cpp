/*
 * Builds one signed form post, sends it and passes the checked answer to a callback. Call and
 * Call_Async share the coroutine Run, which goes from CreateWebRequest through the wait to Answer;
 * a caller that sends by itself uses CreateWebRequest and then GetResponse. The request number and
 * the session token live in Manager and are read when the post is built, not when the Request is
 * created.
 */
#include "game/server/http/Request.h"

#include "engine/base/Format.h"
#include "game/core/logging/Log.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/http/ServerLog.h"
#include "game/server/http/WebRequestWrapper.h"
#include "game/social/IMailRuData.h"
#include "game/social/SocialSettings.h"
#include "game/startup/GameData.h"
#include "vendors/game_services/GameServices.h"

namespace Http {

Request::Request(std::string url, Ref<ProfileInfo> profile, IfBound<Ref<IMailRuData>> mailRuData)
    : url(std::move(url)), profile(profile), mailRuData(mailRuData.service)
{
}

// Static, with the pointer taken by value: the coroutine's frame then shares ownership, and the
// request lives until its callback has returned even if the sender let go of it.
template <class Coroutine>
Coroutine Request::Run(Pointer request, WWWResultCallback successCallback, WWWResultCallback failCallback)
{
    const double start = Time::Real();
    co_await request->CreateWebRequest()->Send();
    DebugLine(Format("WWW wait done for {0}, completed for {1:0.###} seconds", request->url, Time::Real() - start));
    request->Answer(successCallback, failCallback);
}

Routine Request::Call(WWWResultCallback successCallback, WWWResultCallback failCallback)
{
    return Run<Routine>(shared_from_this(), std::move(successCallback), std::move(failCallback));
}

Task<> Request::Call_Async(WWWResultCallback successCallback, WWWResultCallback failCallback)
{
    return Run<Task<>>(shared_from_this(), std::move(successCallback), std::move(failCallback));
}

void Request::Answer(const WWWResultCallback& successCallback, const WWWResultCallback& failCallback)
{
    // Fetched before looking for a callback, because building the Response is what applies the
    // profile changes.
    const Response& answer = GetResponse();
    if (const WWWResultCallback& callback = answer.HaveErrors() ? failCallback : successCallback)
        return callback(answer);

    if (answer.HaveErrors())
        Log::Error("Request for " + url + " failed! Error: " + answer.error);
    DebugLine("No callback called for " + url, LogLevel::Warning);
}

OrderedMap<std::string, std::string> Request::CommonFields() const
{
    OrderedMap<std::string, std::string> fields;
    fields["application"] = GameData::GetBundleId();
    fields["version"] = GameData::GetBundleVersion();
    fields["device"] = profile->AppGuid();
    if (const auto user = vendors::GameServices::Get().SignedInUser(); user && !GameData::IsGame(Game::AmazonBuild))
        fields["googlePlus"] = *user;
    if (const Ref<ISocialService> network = SocialSettings::GetSocialService()) {
        // A parameter named like a field above replaces it, and the fields set below replace a
        // parameter in turn.
        for (const auto& [name, value] : network->GetAuthParams())
            fields[name] = value;
    }
    fields["platform"] = "android";
    if (mailRuData) {
        fields["mailruGCId"] = mailRuData->UserID();
        fields["mailruGCOTP"] = mailRuData->Token();
        fields["currency"] = mailRuData->Currency();
    }
    fields["market"] = "ruStore";
    if (!Manager::SessionToken().empty())
        fields["token"] = Manager::SessionToken();
    // Raised before use, so the first request carries 1 and 0 stays free to mean no number in
    // Response::RequestNum.
    Manager::SetRequestNum(Manager::RequestNum() + 1);
    fields["requestNum"] = std::to_string(Manager::RequestNum());
    return fields;
}

WebRequest::Pointer Request::CreateWebRequest()
{
    for (const auto& [name, value] : CommonFields())
        form.Add(name, value);

    const std::string key = GameData::AuthenticationKey();
    if (key.empty())
        DebugLine("GameData.instance.AuthenticationKey == null", LogLevel::Warning);

    // The post is built before the signature, which covers the encoded body that it holds.
    caller = WebRequestWrapper::PostRequest(url, form);
    headers.Set(Manager::signatureHeader, computeRequestHash(key, caller->Question().body));
    for (const auto& [name, value] : headers)
        caller->SetHeader(name, value);

    // A server that accepts the request and stays silent must not hold its caller for ever.
    if (caller->Timeout() == 0)
        caller->SetTimeout(WebRequestWrapper::PATIENT_TIMEOUT_SECONDS);
    return caller;
}

const Response& Request::GetResponse()
{
    if (!caller || !caller->IsDone())
        throw std::logic_error("The request for " + url + " has no answer yet");
    // Built once and kept, as the constructor of Response changes the profile.
    if (!response)
        response.emplace(caller, profile);
    return *response;
}

std::string Request::computeRequestHash(std::string_view salt, std::string_view encodedForm)
{
    // Salt K and form a=1 are hashed as Ka=1.
    return Manager::computeHash(std::string(salt).append(encodedForm));
}

} // namespace Http
