/*
 * Judges a finished transfer entirely within the constructor, in the order transport, signature,
 * JSON and then the game's own status. The result starts out as a failure and only Accept clears
 * that, so a check that stops early needs no more than a reason. An accepted answer may change the
 * profile, while a refusal may show AcceptBox or quit the game. Text and headers are read from the
 * transfer, which is shared and not copied.
 */
#include "game/server/http/Response.h"

#include "engine/base/Digest.h"
#include "engine/base/Text.h"
#include "engine/value/Json.h"
#include "game/core/logging/Log.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/startup/GameData.h"
#include "game/startup/notices/AcceptBox.h"

#include <algorithm>
#include <fmt/format.h>

namespace Http {
namespace {

constexpr int HTTP_SERVICE_UNAVAILABLE = 503;

// The words must be in lower case, since only the text is lowered. They match inside longer words
// too: "SSLException" contains ssl.
bool MentionsAny(std::string_view text, std::initializer_list<std::string_view> words)
{
    const std::string lower = engine::Text::Lower(text);
    return std::ranges::any_of(words, [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

} // namespace

Response::Response(std::shared_ptr<const WebRequest> finished, Ref<ProfileInfo> profile) : transfer(std::move(finished))
{
    ReadHttpStatus();
    if (!transfer->Answer().Succeeded())
        NoteTransportFailure();
    else if (CheckSignature())
        AnalyzeResponse(profile);
}

const std::string& Response::Text() const
{
    return transfer->Answer().body;
}

const WebHeaders& Response::Headers() const
{
    return transfer->Answer().headers;
}

bool Response::IsNetworkError() const
{
    // Some failures are recognised by their wording, so "Connection reset" counts even when
    // IsNetworkFailure says no.
    const WebAnswer& answer = transfer->Answer();
    return haveErrors &&
           (answer.IsNetworkFailure() ||
            MentionsAny(answer.error, {"timeout", "connection", "network", "unable to resolve", "ssl", "certificate"}));
}

void Response::ReadHttpStatus()
{
    httpStatusCode = transfer->Answer().status;

    // The line reads "HTTP/1.1 503 Service Unavailable", and newer protocols leave the words out.
    const std::string& line = transfer->Answer().statusLine;
    // In the line above, the spaces are at 8 and 12 and the message starts at 13; "HTTP/2 200" has
    // no second space and leaves it empty. Without any space beforeCode is npos, adding 1 wraps it
    // to 0, and the second search finds nothing either.
    const size_t beforeCode = line.find(' ');
    if (const size_t afterCode = line.find(' ', beforeCode + 1); afterCode != std::string::npos)
        httpStatusMessage = line.substr(afterCode + 1);
}

void Response::NoteTransportFailure()
{
    const WebAnswer& answer = transfer->Answer();
    const std::string& url = transfer->Url();
    error = answer.error;
    // Set before the maintenance notice is read, which may replace it with a more exact code.
    serverError = Error::INTERNAL_SERVER_ERROR;

    Log::Error(fmt::format("Request '{}' {} error: {}", url, answer.IsNetworkFailure() ? "Network" : "HTTP", error));
    if (MentionsAny(error, {"timeout"}))
        Log::Error(fmt::format("Request timeout detected for {}. Timeout: {}s", url, transfer->Timeout()), true);
    if (MentionsAny(error, {"ssl", "certificate"}))
        Log::Error("SSL/Certificate error detected for " + url + ". This might be related to Android API level.", true);
    if (httpStatusCode == HTTP_SERVICE_UNAVAILABLE)
        ReadMaintenanceNotice();
}

void Response::ReadMaintenanceNotice()
{
    const Value notice = Json::Parse(Text()).value_or(Value());
    const int code = notice["error"].IntOr(0);
    const std::string message = notice["message"].TextOr("");
    // A missing status disqualifies the notice as well, because an empty optional is unequal to 0.
    // With status 0, error 7 and a message, serverError becomes 7 while error keeps the
    // transport's words.
    if (notice["status"].ToLong() != 0 || code <= 0 || message.empty())
        return;
    serverError = static_cast<Error>(code);
    Log::Error(message, true);
}

bool Response::CheckSignature()
{
    const std::string* received = Headers().Find(Manager::signatureHeader);
    if (!received) {
        Fail(fmt::format("Request doesn't contain header '{}'", Manager::signatureHeader));
        return false;
    }

    const std::string* sent = transfer->Question().headers.Find(Manager::signatureHeader);
    // The hash runs over key, sent signature and raw body, so K, S and B give the hash of KSB.
    // Including S ties the answer to the request it belongs to, and the body must be hashed as
    // received, not rewritten from parsed JSON.
    const std::string computed = Manager::computeHash(GameData::AuthenticationKey() + (sent ? *sent : "") + Text());
    if (Digest::SameSecret(*received, computed))
        return true;
    Fail("Wrong check answer signature. May be HACK!");
    Logger::Info(fmt::format("Signatures: in='{}', computed='{}'", *received, computed));
    return false;
}

void Response::AnalyzeResponse(const Ref<ProfileInfo>& profile)
{
    const Value parsed = Json::Parse(Text()).value_or(Value());
    if (!parsed.IsDictionary())
        return Fail("JSON parse result is NULL, text: " + Text());
    data = parsed;
    if (!data.Has("status"))
        return Fail("JSON result doesn't contain key 'status'");

    const std::optional<std::int64_t> stated = data["status"].ToLong();
    if (!stated) {
        serverError = Error::INTERNAL_SERVER_ERROR;
        error = fmt::format("Can't convert 'status' value to int64 value, error: '{}' is no whole number",
                            data["status"].ToString());
        return Log::Error(error, true);
    }

    status = *stated;
    // Any number but 0 is acceptance, negative ones included.
    if (status != 0)
        Accept(profile);
    else
        NoteRefusal();
}

void Response::Accept(const Ref<ProfileInfo>& profile)
{
    haveErrors = false;
    // The server may hand out a device id here; CommonFields sends the profile's one as "device".
    if (const Value& device = data["device"]; device.IsText() && !device.AsText().empty())
        profile->SetAppGuid(device.AsText());

    const Value* changes = data.Find("profileChanges");
    if (!changes)
        return;
    // The caller still gets its answer when the changes are faulty, or it would wait for ever.
    if (changes->IsDictionary())
        Guarded(nullptr, [&] { profile->ApplyProfileChanges(*changes); });
    else
        Logger::Warning("Can't read profile changes from server answer");
}

void Response::NoteRefusal()
{
    error = "JSON result 'status' equals to 0";
    // Without this key serverError stays NO_ERROR, though HaveErrors is still true.
    if (data.Has("error")) {
        serverError = static_cast<Error>(data["error"].IntOr(0));
        error += fmt::format(", error: {} ({})", ServerErrorCode(), serverError);
    }

    if (serverError == Error::PLAYER_EULA_NOT_ACCEPTED) {
        // A chat poll that left just before the player accepted is refused just after: that must not ask him again.
        if (!AcceptBox::AcceptedSince(RequestNum()))
            AcceptBox::Show();
        return;
    }
    if (serverError == Error::PLAYER_UNKNOWN_TOKEN) {
        Log::Error("Error! PlayerUnknownToken : " + error, true);
        return GameData::QuitGame();
    }

    Logger::Warning(error);
    // The key alone decides; its value is not read.
    if (data.Has("banned"))
        GameData::QuitGame();
}

int Response::RequestNum() const
{
    // Read from the body that was sent, because Manager's counter may have moved on with later
    // requests.
    const WebForm form = WebForm::Decode(transfer->Question().body);
    const std::string* number = form.Find("requestNum");
    return number ? Text::ToInt(*number) : 0;
}

void Response::Fail(std::string reason)
{
    error = std::move(reason);
    serverError = Error::INTERNAL_SERVER_ERROR;
    Logger::Warning(error);
}

} // namespace Http
