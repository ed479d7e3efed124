#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Headers in the order in which they were set. Names compare without regard to case.
class WebHeaders {
public:
    /// Replaces the value of `name` or adds it. Throws on a line break, which would start another header.
    void Set(std::string_view name, std::string_view value);
    /// Null when there is no such header.
    const std::string* Find(std::string_view name) const;

    bool IsEmpty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<std::pair<std::string, std::string>> entries;
};

enum class WebMethod { Get, Head, Post, Put };

/// Everything that a request sends.
struct WebQuestion {
    WebMethod method = WebMethod::Get;
    std::string url;
    WebHeaders headers;
    std::string body;
    int redirectLimit = 32;
};

enum class WebOutcome {
    Pending,
    Success,
    ErrorStatus,    ///< The server answered with a status of 400 or more; headers and body are there.
    NetworkFailure, ///< No whole answer came: no connection, a time-out, a refused certificate, a cancellation.
};

/// How a request ended.
struct WebAnswer {
    static WebAnswer Failure(std::string error)
    {
        return {.outcome = WebOutcome::NetworkFailure, .error = std::move(error)};
    }

    WebOutcome outcome = WebOutcome::Pending;
    int status = 0;         ///< 0 after a network failure.
    std::string statusLine; ///< Such as "HTTP/1.1 503 Service Unavailable".
    WebHeaders headers;
    std::string body; ///< Text or the bytes of a picture, already decompressed.
    /// Empty on success. It contains "timeout", "connection", "unable to resolve", "ssl" or "certificate", in lower
    /// case, where one applies.
    std::string error;

    bool Succeeded() const { return outcome == WebOutcome::Success; }
    bool IsErrorStatus() const { return outcome == WebOutcome::ErrorStatus; }
    bool IsNetworkFailure() const { return outcome == WebOutcome::NetworkFailure; }
};

} // namespace engine
