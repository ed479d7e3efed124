#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/web/WebRequest.h"
#include "game/Engine.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

/// Validates a server's chain the standard way. Old phones lack the roots of some certificates in their own store, so
/// there the VK requests carry this one.
class Fix_LetsEncrypt_CertificateHandler {
public:
    static bool ValidatesStandardChain() { return true; }
};

/// One call of VK's method interface: a form posted with the facade's token and the API version, whose JSON answer is
/// read into records before one of its handlers is called. Made with `std::make_shared`, it keeps itself alive until
/// its answer has been handled.
class BaseVKRequest : public Tracked, public std::enable_shared_from_this<BaseVKRequest> {
public:
    using Parameter = std::variant<int64_t, std::string>;

    static constexpr int ANDROID_API_LEVEL_WITH_LETS_ENCRYPT_SERTIFICATE_BUG = 25;

    /// The method endpoint, "vk.api_url"; its path ends in "/method/".
    static std::string REQUEST_URL();

    /// Names of enumeration values, or the text forms of anything else, joined by "," without spaces.
    template <class T>
    static std::string GetEnumerationString(const std::vector<T>& values)
    {
        std::string text;
        for (const T& value : values) {
            if (!text.empty())
                text += ',';
            if constexpr (NamedEnum<T>)
                text += EnumName(value);
            else if constexpr (std::is_arithmetic_v<T>)
                text += std::to_string(value);
            else
                text += value;
        }
        return text;
    }

    ~BaseVKRequest() override = default;

    virtual std::string Method() const = 0;
    /// Throws, or logs and sends nothing, when the input is refused.
    virtual void Execute();

    /// Executes the request, every time it is awaited, and ends when its answer has been handled. A request that did
    /// not start ends at once.
    Task<> Yield();

    bool IsExecuting() const { return _isExecuting; }
    /// The handler of old phones' certificates, or none.
    const std::shared_ptr<Fix_LetsEncrypt_CertificateHandler>& CertificateHandler() const { return certificateHandler; }
    const OrderedMap<std::string, Parameter>& Parameters() const { return parameters; }

    /// After every finished transfer, whatever its outcome.
    Event<> OnComplete;

protected:
    virtual void ParseResponse(const std::string& answer) = 0;

    /// For the requests that refuse a second execution.
    void Insert(const std::string& name, Parameter value);
    /// Posts a prepared request and hands its answer to `ParseResponse`.
    void Send(WebRequest::Pointer request);
    /// The answer of the method endpoint counts as a success when it holds this word.
    static bool IsSuccess(const std::string& answer) { return answer.find("response") != std::string::npos; }
    /// The answer's member "response"; an answer that is no JSON throws.
    static Value ResponseOf(const std::string& answer);

    OrderedMap<std::string, Parameter> parameters;

private:
    static const std::shared_ptr<Fix_LetsEncrypt_CertificateHandler>& SharedCertificateHandler();
    Task<> Transfer(std::shared_ptr<BaseVKRequest> self, WebRequest::Pointer request);

    std::shared_ptr<Fix_LetsEncrypt_CertificateHandler> certificateHandler;
    bool _isExecuting = false;
};

/// A request of one kind with its success and failure handlers as events.
template <class Result>
class VKRequestWithResult : public BaseVKRequest {
public:
    Event<const Result&> OnSuccess;
    Event<const std::string&> OnFailed;
};
