/*
 * Builds questions for the four HTTP methods, encoding form and multipart bodies up front, and
 * carries each request from sending to its one answer. Send hands the request to WebClient, and
 * the answer is settled through either Finish or Cancel. Both return at once when the outcome is
 * no longer Pending, so whichever comes first wins and the other changes nothing.
 */
#include "engine/web/WebRequest.h"

#include "engine/async/Scheduler.h"
#include "engine/base/Digest.h"
#include "engine/web/WebClient.h"

#include <fmt/format.h>

namespace engine {
namespace {

/// A name as it can stand between the quotes of a section's header.
std::string Quoted(std::string_view name)
{
    // A quote would end the quoted name early, and a line break would end the header's line, so
    // just these three characters are escaped.
    std::string quoted;
    for (const char letter : name)
        quoted += letter == '"' || letter == '\r' || letter == '\n' ? EscapeUrl({&letter, 1}) : std::string(1, letter);
    return '"' + quoted + '"';
}

std::string Encode(const WebFormSection& section)
{
    std::string disposition = "form-data; name=" + Quoted(section.name);
    if (!section.fileName.empty())
        disposition += "; filename=" + Quoted(section.fileName);
    WebHeaders headers;
    headers.Set("Content-Disposition", disposition);
    if (!section.contentType.empty())
        headers.Set("Content-Type", section.contentType);

    std::string encoded;
    for (const auto& [name, value] : headers)
        encoded += fmt::format("{}: {}\r\n", name, value);
    return encoded + "\r\n" + section.data;
}

} // namespace

WebRequest::Pointer WebRequest::Get(std::string url)
{
    return std::make_shared<WebRequest>(WebQuestion{.method = WebMethod::Get, .url = std::move(url)});
}

WebRequest::Pointer WebRequest::Head(std::string url)
{
    return std::make_shared<WebRequest>(WebQuestion{.method = WebMethod::Head, .url = std::move(url)});
}

WebRequest::Pointer WebRequest::Post(std::string url, const WebForm& form)
{
    return PostText(std::move(url), form.Encode());
}

WebRequest::Pointer WebRequest::PostMultipart(std::string url, const std::vector<WebFormSection>& sections)
{
    // A fresh UUID makes it very unlikely that the boundary also occurs inside a section's data,
    // where it would split the section.
    const std::string boundary = Digest::NewUuid();
    std::string body;
    for (const WebFormSection& section : sections)
        body += fmt::format("--{}\r\n{}\r\n", boundary, Encode(section));
    // The two hyphens after the boundary mark the end of the body; with no sections, this line is
    // the whole body.
    body += fmt::format("--{}--\r\n", boundary);
    return PostText(std::move(url), std::move(body), "multipart/form-data; boundary=" + boundary);
}

WebRequest::Pointer WebRequest::PostText(std::string url, std::string text, std::string_view contentType)
{
    auto request = std::make_shared<WebRequest>(
        WebQuestion{.method = WebMethod::Post, .url = std::move(url), .body = std::move(text)});
    request->SetHeader("Content-Type", contentType);
    return request;
}

WebRequest::Pointer WebRequest::PutText(std::string url, std::string text, std::string_view contentType)
{
    auto request = std::make_shared<WebRequest>(
        WebQuestion{.method = WebMethod::Put, .url = std::move(url), .body = std::move(text)});
    request->SetHeader("Content-Type", contentType);
    return request;
}

std::string WebRequest::ShippedFileUrl(std::string_view relativePath)
{
    return fmt::format("{}{}", WebClient::SHIPPED_PREFIX, relativePath);
}

Task<> WebRequest::Send(CancelToken token)
{
    if (std::exchange(sent, true))
        throw std::logic_error("A web request is sent only once");
    // The registration is kept in the request itself, so a shared pointer here would make the
    // request keep itself alive.
    cancellation = token.OnCancel([request = weak_from_this()] {
        if (const Pointer alive = request.lock())
            alive->Cancel();
    });
    // A request that was cancelled before this point never reaches the client, but the caller
    // still gets its task.
    if (!IsDone())
        WebClient::Start(shared_from_this());
    return finished.GetTask();
}

void WebRequest::Cancel()
{
    if (IsDone())
        return;
    // The answer is set first, so that IsDone already holds when the client drops the request, and
    // a late Finish is ignored.
    answer = WebAnswer::Failure("Request cancelled");
    // The lambda holds its own copy of the task source, so it does not need the request to be
    // alive when it runs.
    Scheduler::Soon([finished = finished] { finished.Cancel(); });
    WebClient::Drop(*this);
}

void WebRequest::Finish(WebAnswer result)
{
    if (IsDone())
        return;
    answer = std::move(result);
    cancellation.reset();
    finished.Finish();
}

} // namespace engine
