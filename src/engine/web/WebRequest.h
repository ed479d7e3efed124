#pragma once

#include "engine/async/Task.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebMessage.h"

#include <memory>

namespace engine {

/// One HTTP request and, once it is done, its answer. It is sent once, and goes on when its last pointer is dropped.
///
///     const auto request = WebRequest::Get(url);
///     request->SetTimeout(30);
///     co_await request->Send();
///     if (request->Answer().Succeeded())
///         Show(request->Answer().body);
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using Pointer = std::shared_ptr<WebRequest>;

    /// Addresses are http or https. Only a GET also takes a `ShippedFileUrl`.
    static Pointer Get(std::string url);
    static Pointer Head(std::string url);
    static Pointer Post(std::string url, const WebForm& form);
    static Pointer PostMultipart(std::string url, const std::vector<WebFormSection>& sections);
    /// Sends the text as it is.
    static Pointer PostText(std::string url, std::string text,
                            std::string_view contentType = "application/x-www-form-urlencoded");
    /// Puts the text as it is.
    static Pointer PutText(std::string url, std::string text, std::string_view contentType = "text/plain");
    /// The address of a file of `content/shipped/`. One that is missing, or lies outside, is answered with 404.
    static std::string ShippedFileUrl(std::string_view relativePath);

    explicit WebRequest(WebQuestion question) : question(std::move(question)) {}

    /// The address, the headers and the very bytes of the body that will be sent.
    const WebQuestion& Question() const { return question; }
    const std::string& Url() const { return question.url; }
    void SetHeader(std::string_view name, std::string_view value) { question.headers.Set(name, value); }
    void SetRedirectLimit(int limit) { question.redirectLimit = limit; }
    /// In seconds of `Time::Real` from the sending on; 0 is none.
    void SetTimeout(int seconds) { timeout = seconds; }
    int Timeout() const { return timeout; }

    /// The task ends at the start of a later frame, whatever the answer is; it never fails. Whoever polls `IsDone`
    /// need not keep it. The token does what `Cancel` does.
    Task<> Send(CancelToken token = {});
    /// Ends the request at once as a network failure, and its task as cancelled. Harmless when it is done.
    void Cancel();

    bool IsDone() const { return answer.outcome != WebOutcome::Pending; }
    const WebAnswer& Answer() const { return answer; }

private:
    friend class WebClient;

    void Finish(WebAnswer result);

    WebQuestion question;
    int timeout = 0;
    bool sent = false;
    WebAnswer answer;
    TaskSource<> finished;
    CancelRegistration cancellation;
};

} // namespace engine
