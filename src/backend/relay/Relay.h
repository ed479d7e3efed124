#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class UdpPort;
} // namespace engine

namespace backend {

struct RelayOptions {
    std::string listenAddress = "127.0.0.1";
    std::uint16_t port = 0; ///< 0 takes a free one.
    std::vector<std::string> regions = {"eu", "asia"};
    std::optional<std::string> appVersion; ///< When set, a client of any other version is turned away.
};

/// A bad network, for tests.
struct RelayConditions {
    double delaySeconds = 0; ///< Added to every round trip, half of it each way.
    double loss = 0;         ///< The share of packets that is lost, from 0 to 1.
};

/// The realtime service: regions, lobby and rooms. It knows nothing of the game's rules.
///
/// In real time it runs on a thread of its own. If `Time::IsFixedStep()` when it starts, it has none: it then belongs
/// to the main thread, where the realtime client steps it in every frame, and it counts on the game's clock.
class Relay {
public:
    /// Listens from here on; throws `std::runtime_error` when it cannot.
    explicit Relay(RelayOptions options = {});
    ~Relay();

    std::uint16_t Port() const { return options.port; }
    bool IsRunning() const { return service != nullptr; }

    /// Ends every room and connection. The port stays the relay's, and what comes to it meanwhile is not heard.
    void Stop();
    /// Listens again on the same port; does nothing while the relay is running.
    void Start();

    /// They last through a stop and a start.
    void SetConditions(RelayConditions conditions);

private:
    class Service;

    RelayOptions options;
    RelayConditions conditions;
    std::unique_ptr<engine::UdpPort> port;
    std::unique_ptr<Service> service;
};

} // namespace backend
