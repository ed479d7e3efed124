#pragma once

#include "engine/web/WebMessage.h"
#include "game/Engine.h"
#include "game/core/json/JsonPrefs.h"
#include "game/server/http/Error.h"

#include <memory>
#include <string>

class ProfileInfo;

namespace engine {
class WebRequest;
}

namespace Http {

/// The checked answer to a request. By the time a handler sees it, the profile has taken the changes that it carries.
/// It is cheap to copy and keep.
class Response {
public:
    Response(std::shared_ptr<const WebRequest> finished, Ref<ProfileInfo> profile);

    /// Test this, not `ServerError`: a refusal need not name a code.
    bool HaveErrors() const { return haveErrors; }
    Error ServerError() const { return serverError; }
    int ServerErrorCode() const { return static_cast<int>(serverError); }
    bool IsNetworkError() const;

    /// A dictionary, or null if the answer was none. A refusal has one too.
    const Value& Data() const { return data; }
    JsonPrefs Prefs() const { return JsonPrefs(data); }
    const std::string& Text() const;
    const WebHeaders& Headers() const;
    int HttpStatusCode() const { return httpStatusCode; }
    const std::string& HttpStatusMessage() const { return httpStatusMessage; }

    std::string error; ///< Why it failed, in words for the log.
    std::int64_t status = -1;

private:
    void ReadHttpStatus();
    void NoteTransportFailure();
    void ReadMaintenanceNotice();
    bool CheckSignature();
    void AnalyzeResponse(const Ref<ProfileInfo>& profile);
    void Accept(const Ref<ProfileInfo>& profile);
    void NoteRefusal();
    /// The number that the request was sent with; 0 for none.
    int RequestNum() const;
    void Fail(std::string reason);

    std::shared_ptr<const WebRequest> transfer;
    bool haveErrors = true;
    Error serverError = Error::NO_ERROR;
    int httpStatusCode = 0;
    std::string httpStatusMessage;
    Value data;
};

} // namespace Http
