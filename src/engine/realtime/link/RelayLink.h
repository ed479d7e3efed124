#pragma once

#include "engine/realtime/RealtimeListener.h"
#include "engine/realtime/link/Link.h"
#include "engine/realtime/link/Lockstep.h"
#include "engine/realtime/link/Transport.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {

/// The link over UDP. It pings the relay every second and watches for its silence. In real time a thread does that
/// and all receiving, so the connection outlasts a pause and no frame waits; under a fixed step the lockstep does.
class RelayLink final : public Link, private Transport::Receiver {
public:
    RelayLink(std::string host, std::uint16_t port);
    /// Waits a moment for what is still on its way.
    ~RelayLink() override;

    void Send(WireBytes bytes) override;
    void Flush() override;
    void Receive(double keepAliveSeconds, std::deque<Arrival>& arrived) override;
    void Close() override;
    bool IsClosed() const override;

    /// What every client link of this process has sent to its relay, in bytes on the wire.
    static std::int64_t BytesSentSinceStart();

private:
    enum class Stage { Connecting, Open, Closing, Closed };

    void Run(const std::string& host, std::uint16_t port);
    bool Step();
    void WatchTheClock(double now);
    void CloseWithin(double seconds);
    void End(DisconnectReason reason);
    void CountSent();

    void OnOpened(ConnectionId) override;
    void OnMessage(ConnectionId, std::span<const std::uint8_t> bytes) override;
    void OnClosed(ConnectionId) override;

    mutable std::mutex mutex; ///< Guards everything below.
    Transport transport;
    std::optional<Transport::Address> address;
    ConnectionId connection = 0;
    Stage stage = Stage::Connecting;
    std::vector<WireBytes> waitingForConnection;
    std::deque<Arrival> arrivals;
    bool hasHeard = false;
    double lastStep;
    double lastHeard;
    double nextPing = 0;
    double endAt = std::numeric_limits<double>::infinity(); ///< Unless the client comes back, or the closing is done.
    std::uint64_t countedSent = 0;
    std::optional<Lockstep> lockstep;
    std::thread thread;
};

} // namespace engine
