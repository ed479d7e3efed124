#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class FrameHook;
class WebRequest;

/// Keeps the requests that are under way, and ends them on the main thread by the engine's clock.
class WebClient {
public:
    /// With this header the built-in server has its answer held back for some seconds of the engine's clock.
    static constexpr const char* LATE_HEADER = "X-Deliver-After";
    static constexpr std::string_view SHIPPED_PREFIX = "shipped:";

    /// Names the server that runs inside this process, as "http://127.0.0.1:40123"; empty for none. With a fixed
    /// step it gets requests one at a time, and the clock stands still until it has answered them.
    static void SetBuiltInServer(std::string origin);

private:
    friend class WebRequest;

    static void Start(std::shared_ptr<WebRequest> request);
    static void Drop(const WebRequest& request);
    static void EndDueRequests();

    static const FrameHook EACH_FRAME;
};

} // namespace engine
