/*
 * Turns one question into a configured libcurl handle and gathers the answer while libcurl runs
 * it. The constructor sets every option, OnHeaderLine and OnBody then fill `answer` piece by
 * piece, and Finish adds the status and outcome and moves the answer out, so it is meant to be
 * called once. The handle keeps pointers to this object, its body and its header list, so the
 * object must stay in place until the transfer has ended.
 */
#include "engine/web/WebTransfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

namespace engine {
namespace {

constexpr const char* PROTOCOLS = "http,https";
// 256 MiB, or 268,435,456 bytes, counted after decompression, because OnBody receives decoded
// data.
constexpr size_t MAX_BODY_BYTES = 256 << 20;
constexpr int FIRST_ERROR_STATUS = 400;

std::string_view WithoutBlanks(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r\n";
    // For " a b\r\n" the first letter is at 1 and the last at 3, so 3 - 1 + 1 = 3 letters remain:
    // "a b". Text of nothing but blanks gives an empty view.
    const size_t first = text.find_first_not_of(BLANKS);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

bool GoesToLoopback(const std::string& url)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* found = nullptr;
    if (!parts || curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK)
        return false;
    const std::string host = found;
    curl_free(found);
    // The test for digits and dots keeps out host names that merely begin like the address, such
    // as "127.example.org".
    return host == "localhost" || host == "[::1]" ||
           (host.starts_with("127.") && host.find_first_not_of("0123456789.") == host.npos);
}

/// Callers sort failures by these words, and libcurl's own texts don't all have them.
std::string_view KindOfFailure(CURLcode code)
{
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return "Request timeout";
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return "Network error, unable to resolve the host";
    case CURLE_COULDNT_CONNECT:
        return "No connection";
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_HTTP2_STREAM:
        return "The connection broke";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return "The ssl certificate is not trusted";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CIPHER:
        return "The ssl connection failed";
    // A piece that OnBody refuses because the body would pass MAX_BODY_BYTES ends up here.
    case CURLE_WRITE_ERROR:
        return "The answer is too large or damaged";
    default:
        return "Request failed";
    }
}

} // namespace

WebTransfer::WebTransfer(uint64_t id, WebQuestion asked, bool queued)
    : id(id), question(std::move(asked)), queued(queued), handle(curl_easy_init())
{
    if (!handle)
        throw std::bad_alloc();

    curl_easy_setopt(handle, CURLOPT_URL, question.url.c_str());
    // With a default that is not allowed, an address without a scheme fails instead of being guessed at.
    curl_easy_setopt(handle, CURLOPT_DEFAULT_PROTOCOL, "file");
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    // Redirects have a list of their own in libcurl; giving it the same one keeps a server from
    // sending the transfer on to another protocol.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    // Libcurl reads -1 as no limit at all, so a negative limit becomes 0, with which the first
    // redirect already fails.
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, static_cast<long>(std::max(question.redirectLimit, 0)));
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    // Keeps libcurl from using signals for its time-outs, which does not go together with running
    // on a thread of its own.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, OnHeaderLine);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    // A proxy of the environment cannot reach this machine's loopback.
    if (GoesToLoopback(question.url))
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
    SetMethod();
    SetHeaders();
}

WebTransfer::~WebTransfer()
{
    // The handle goes first, since it refers to the header list until it is cleaned up.
    curl_easy_cleanup(handle);
    curl_slist_free_all(headerLines);
}

void WebTransfer::SetMethod()
{
    if (question.method == WebMethod::Head)
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    // POSTFIELDS below makes the request a POST; this replaces just the method's name, so a PUT
    // sends its body the same way. A GET needs no option, being libcurl's default.
    if (question.method == WebMethod::Put)
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "PUT");
    if (question.method == WebMethod::Post || question.method == WebMethod::Put) {
        // With the size given, a body may contain zero bytes or be empty. Libcurl does not copy
        // the data, so `question.body` must not change while the transfer lives.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(question.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, question.body.data());
    }
}

void WebTransfer::SetHeaders()
{
    // To libcurl "Name:" removes a header, here the wait for a 100 answer, and "Name;" sends an empty one.
    headerLines = curl_slist_append(headerLines, "Expect:");
    for (const auto& [name, value] : question.headers) {
        // An empty value needs the semicolon, or the library leaves the header out.
        std::string line = name;
        line += value.empty() ? ";" : ": " + value;
        // The list copies the line, so the local string may go.
        headerLines = curl_slist_append(headerLines, line.c_str());
    }
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerLines);
}

size_t WebTransfer::OnHeaderLine(char* data, size_t, size_t size, void* transfer)
{
    // Libcurl calls this once per header line, and its unnamed argument is always 1, so `size` is
    // the length in bytes. A line with a break inside is skipped because Set would throw, and an
    // exception must not pass through libcurl's C code. A repeated header keeps its last value.
    WebAnswer& answer = static_cast<WebTransfer*>(transfer)->answer;
    const std::string_view line = WithoutBlanks({data, size});
    const size_t colon = line.find(':');
    if (line.starts_with("HTTP/"))
        answer = {.statusLine = std::string(line)}; // Each redirect brings an answer; only the last one counts.
    else if (colon != line.npos && colon > 0 && line.find_first_of("\r\n") == line.npos)
        answer.headers.Set(line.substr(0, colon), WithoutBlanks(line.substr(colon + 1)));
    return size;
}

size_t WebTransfer::OnBody(char* data, size_t, size_t size, void* transfer)
{
    std::string& body = static_cast<WebTransfer*>(transfer)->answer.body;
    // Returning anything but `size` makes libcurl break the transfer off with CURLE_WRITE_ERROR. A
    // body of exactly the limit still passes.
    if (body.size() + size > MAX_BODY_BYTES)
        return 0;
    body.append(data, size);
    return size;
}

WebAnswer WebTransfer::Finish(int curlCode)
{
    // A failure gets a fresh answer, so headers and a partial body that came before the break are
    // not passed on.
    if (const auto code = static_cast<CURLcode>(curlCode); code != CURLE_OK)
        return WebAnswer::Failure(fmt::format("{} ({})", KindOfFailure(code), curl_easy_strerror(code)));

    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    answer.status = static_cast<int>(status);
    // Every status below 400 is a success, a 304 included.
    answer.outcome = status < FIRST_ERROR_STATUS ? WebOutcome::Success : WebOutcome::ErrorStatus;
    if (answer.IsErrorStatus())
        answer.error = answer.statusLine.empty() ? fmt::format("HTTP {}", status) : answer.statusLine;
    return std::move(answer);
}

} // namespace engine
