#pragma once

#include "engine/inject/Container.h"
#include "engine/web/WebRequest.h"
#include "game/server/http/Response.h"

#include <optional>

class IMailRuData;

namespace Http {

/// One signed form for the game server. It is sent once. Most code only needs `Http::Send` of Manager.h.
class Request : public std::enable_shared_from_this<Request> {
public:
    using Pointer = std::shared_ptr<Request>;
    using WWWResultCallback = Delegate<const Response&>;
    struct Factory : FactoryOf<Request, std::string> {};

    Request(std::string url, Ref<ProfileInfo> profile, IfBound<Ref<IMailRuData>> mailRuData);

    const std::string& Url() const { return url; }
    WebForm& Form() { return form; }
    WebHeaders& Headers() { return headers; }

    /// Sends it and calls exactly one of the two. To have it end with an object, start it with `RunOn`.
    Routine Call(WWWResultCallback successCallback, WWWResultCallback failCallback);
    Task<> Call_Async(WWWResultCallback successCallback, WWWResultCallback failCallback);

    /// For a caller that sends by itself: this adds the common fields and the signature, and once the transfer is
    /// done `GetResponse` checks and applies the answer, the first time only.
    WebRequest::Pointer CreateWebRequest();
    const WebRequest::Pointer& Result() const { return caller; }
    const Response& GetResponse();

    static std::string computeRequestHash(std::string_view salt, std::string_view encodedForm);

private:
    template <class Coroutine>
    static Coroutine Run(Pointer request, WWWResultCallback successCallback, WWWResultCallback failCallback);

    OrderedMap<std::string, std::string> CommonFields() const;
    void Answer(const WWWResultCallback& successCallback, const WWWResultCallback& failCallback);

    std::string url;
    WebForm form;
    WebHeaders headers;
    WebRequest::Pointer caller;
    std::optional<Response> response;
    Ref<ProfileInfo> profile;
    Ref<IMailRuData> mailRuData;
};

} // namespace Http
