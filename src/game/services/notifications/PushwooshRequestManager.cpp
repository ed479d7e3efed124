/*
 * Posts JSON requests to the push service and logs the answers. SetTags, CreateMessage and
 * DeleteMessageApiRequest wrap their data with RequestBody and pass it to Post, the first two
 * through a request routine of their own. Post gives back the answer's text and an error, which is
 * empty on success. The routines return no result: what remains of a call is the static flag for
 * the tags and the stored answer to the last message creation.
 */
#include "game/services/notifications/PushwooshRequestManager.h"

#include "engine/async/Waits.h"
#include "engine/device/Config.h"
#include "engine/device/Preferences.h"
#include "engine/value/Json.h"
#include "engine/web/WebRequest.h"
#include "game/core/logging/DT.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/startup/GameData.h"

REGISTER_COMPONENT(PushwooshRequestManager);

namespace {

constexpr const char* CONTENT_TYPE = "text/json; charset=utf-8";

struct ApiOutcome {
    std::string response;
    std::string error;
};

/// Posts {"request": ...} to a method of the interface.
Task<ApiOutcome> Post(std::string method, std::string json)
{
    const auto request =
        WebRequest::PostText(PushwooshRequestManager::PushwooshApiPath() + method, std::move(json), CONTENT_TYPE);
    co_await request->Send();
    const WebAnswer& answer = request->Answer();
    std::string error = answer.error;
    // An answer can arrive with a failing status and no transport error; its status line then
    // becomes the error, so callers need to test one field only.
    if (error.empty() && !answer.Succeeded())
        error = answer.statusLine;
    co_return ApiOutcome{answer.body, error};
}

// Puts the dictionary into the envelope: a message entry of A1 comes out as {"request":
// {"message": "A1"}}.
std::string RequestBody(ValueDictionary request)
{
    return Json::Write(ValueDictionary{{"request", std::move(request)}});
}

} // namespace

std::string PushwooshRequestManager::PushwooshApiPath()
{
    // The suffix belongs to the default only. A configured address is used whole, and Post appends
    // a method such as /setTags straight to it, so a slash at its end would be doubled.
    return Config::GetText("push.api", Http::Manager::CurrentServer() + PUSHWOOSH_API_SUFFIX);
}

void PushwooshRequestManager::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

Routine PushwooshRequestManager::SetTags(std::string hardwareId)
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    // The level and region are read once, at the call, so a later change reaches the service only
    // through another SetTags.
    const std::string body =
        RequestBody({{"application", GameData::pushwooshAppCode},
                     {"hwid", hardwareId},
                     {"tags", ValueDictionary{{"playerId", std::to_string(profile->profileId)},
                                              {"playerLevel", profile->Level()},
                                              {"region", EnumName(Http::Manager::Instance()->Region())}}}});
    DT::Log("Setting tags for {0}, {1}", GameData::pushwooshAppCode, hardwareId);
    DT::Log("Tags: {0}", body);
    co_await SetTagsApiRequest(body);
}

Routine PushwooshRequestManager::SetTagsApiRequest(std::string json)
{
    const ApiOutcome outcome = co_await Post("/setTags", std::move(json));
    DT::Log("pushwoosh setTags response: {0}", outcome.response);
    DT::Log("pushwoosh setTags error: {0}", outcome.error);
    // A later failure does not clear the flag: it tells that some tags request has succeeded, not
    // that the last one did.
    if (outcome.error.empty())
        tagsSet = true;
}

Routine PushwooshRequestManager::CreateMessage(ValueList notifications)
{
    // The access token goes in the body only: no log line shows a body that holds it.
    co_await CreateMessageApiRequest(RequestBody({{"application", GameData::pushwooshAppCode},
                                                  {"auth", GameData::pushwooshApiToken},
                                                  {"notifications", std::move(notifications)}}));
}

// The json already holds the access token, so only the answer is logged here.
Routine PushwooshRequestManager::CreateMessageApiRequest(std::string json)
{
    const ApiOutcome outcome = co_await Post("/createMessage", std::move(json));
    DT::Log("pushwoosh creating message, response: {0}", outcome.response);
    DT::Log("pushwoosh creating message, error: {0}", outcome.error);
    // Stored whatever the outcome, so the answer to a failed request replaces the earlier text
    // too.
    Preferences::SetText(PREV_RESPONSE_PREFS_KEY, outcome.response);
    Preferences::Save();
    DT::Log("saving pushwoosh response {0}", outcome.response);
}

// The caller supplies the code; the answer that CreateMessageApiRequest stored is not read here.
Routine PushwooshRequestManager::DeleteMessageApiRequest(std::string messageCode)
{
    DT::Log("pushwoosh messageCode to delete: {0}", messageCode);
    const ApiOutcome outcome =
        co_await Post("/deleteMessage", RequestBody({{"auth", GameData::pushwooshApiToken}, {"message", messageCode}}));
    DT::Log("pushwoosh deleting message, response: {0}", outcome.response);
    DT::Log("pushwoosh deleting message, error: {0}", outcome.error);
}
