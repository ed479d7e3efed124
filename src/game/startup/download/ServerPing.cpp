/*
 * Sends HEAD requests to a server until one is answered, with a pause before each, and gives up at
 * the end of the table of tries. PingServer turns a std::exception into false, so a failed
 * connection just moves the loop on to its next wait.
 */
#include "game/startup/download/ServerPing.h"

#include "engine/base/Format.h"
#include "engine/device/Device.h"
#include "engine/web/WebRequest.h"

namespace ServerPing {
namespace {

constexpr int TIMEOUT_SECONDS = 5;
constexpr int HTTP_OK = 200;
constexpr int HTTP_METHOD_NOT_ALLOWED = 405;

struct Try {
    const char* ordinal;
    float waitSeconds;
};

// If each request runs into its timeout, the whole check takes 1 + 5 + 1 + 5 + 3 + 5 = 20 seconds.
constexpr Try TRIES[] = {{"First", 1}, {"Second", 1}, {"Third", 3}};

} // namespace

Task<bool> PerformPingChecks(std::string serverUrl, int attempt, CancelToken token)
{
    for (const auto& [ordinal, waitSeconds] : TRIES) {
        co_await Seconds(waitSeconds, token);
        if (co_await PingServer(serverUrl, token)) {
            Logger::Info(fmt::format("[GameData] {} ping successful - server is available", ordinal));
            co_return true;
        }
    }
    Logger::Warning(fmt::format("[GameData] All ping attempts failed for attempt {}", attempt));
    co_return false;
}

// The address comes by value, so the coroutine keeps its own copy while it is suspended.
Task<bool> PingServer(std::string url, CancelToken token)
{
    try {
        const auto request = WebRequest::Head(url);
        request->SetTimeout(TIMEOUT_SECONDS);
        request->SetHeader("Connection", "keep-alive");
        request->SetHeader("User-Agent", "Lumbrook/" + Device::Version());
        co_await request->Send(token);

        const int status = request->Answer().status;
        // 405 refuses the HEAD method, yet it shows that a server is there. Another status, such
        // as 503, counts as a failed ping.
        const bool answered = status == HTTP_OK || status == HTTP_METHOD_NOT_ALLOWED;
        Logger::Info(Format("[GameData] Ping result: {0} (Response: {1})", answered, status));
        co_return answered;
    } catch (const std::exception& failure) {
        Logger::Info(std::string("[GameData] Ping failed: ") + failure.what());
        co_return false;
    }
}

} // namespace ServerPing
