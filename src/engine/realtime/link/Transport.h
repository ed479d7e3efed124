#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The library's own names.
struct _ENetHost; // NOLINT(bugprone-reserved-identifier)
struct _ENetPeer; // NOLINT(bugprone-reserved-identifier)

namespace engine {

/// Counts from 1 and is never reused.
using ConnectionId = std::uint64_t;

/// A UDP socket bound to a port, for the transports of a service that stops and starts again, one after another: the
/// port stays the service's in between, where another program could otherwise be given it.
class UdpPort {
public:
    /// Throws `std::runtime_error` when the port cannot be had.
    UdpPort(std::uint32_t host, std::uint16_t port);
    ~UdpPort();
    UdpPort(const UdpPort&) = delete;
    UdpPort& operator=(const UdpPort&) = delete;

    int Socket() const { return socket; }
    /// Throws away what has come while no transport served on the port, which nobody was there to hear.
    void DiscardWaiting() const;

private:
    int socket;
};

/// One UDP socket with its connections, for a client or the relay. It has no time-outs: those are its owner's, who
/// may count on another clock. Only `Wait` and `Wake` may be called while another thread uses it.
class Transport {
public:
    struct Address {
        std::uint32_t host = 0;
        std::uint16_t port = 0;
    };

    struct Options {
        /// The port that the transport serves on, a copy of whose socket it closes in the end; none for a client.
        const UdpPort* listenOn = nullptr;
        std::size_t maxConnections = 1;
        std::size_t maxIncomingMessage = 0;
        /// Every message is acknowledged and keeps its place, so that `IsSettled` can tell when all have arrived.
        bool lockstep = false;
    };

    class Receiver {
    public:
        virtual void OnOpened(ConnectionId connection) = 0;
        virtual void OnMessage(ConnectionId connection, std::span<const std::uint8_t> bytes) = 0;
        virtual void OnClosed(ConnectionId connection) = 0;

    protected:
        ~Receiver() = default;
    };

    /// It may block for a host's name, but not for a number.
    static std::optional<Address> Resolve(const std::string& host, std::uint16_t port);

    /// Throws `std::runtime_error` when there is no socket to be had.
    explicit Transport(const Options& options);
    /// Drops every connection.
    ~Transport();
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    std::uint16_t Port() const;
    ConnectionId Connect(Address address);

    /// Queues an encoded message. A peer that lets too much pile up is closed.
    void Send(ConnectionId connection, std::span<const std::uint8_t> bytes);
    void Flush();
    /// Receives, and sends what is queued or due again; never blocks. True if any datagram came or went.
    bool Service(Receiver& receiver);

    /// Ends the connection once all that was sent has arrived; `OnClosed` follows.
    void Close(ConnectionId connection);
    /// Ends it now, with one datagram of notice and no `OnClosed`.
    void Drop(ConnectionId connection);

    /// Whether nothing is queued or awaits its acknowledgement.
    bool IsSettled() const;
    /// Everything that went out on the socket, the library's own headers, acknowledgements and pings included.
    std::uint64_t BytesSent() const;

    /// Blocks until a datagram comes, `Wake` is called or the time, if there is one, has passed.
    void Wait(std::optional<double> seconds) const;
    void Wake() const;

    /// For tests: discards each incoming datagram for which the function says so.
    void SetDatagramLoss(std::function<bool()> isLost) { isDatagramLost = std::move(isLost); }

private:
    struct Slot {
        ConnectionId connection = 0;
        std::size_t backlog = 0; ///< In bytes.
    };

    _ENetPeer* Find(ConnectionId connection) const;
    Slot& SlotOf(const _ENetPeer& peer);
    ConnectionId Adopt(_ENetPeer& peer);

    _ENetHost* host = nullptr;
    int wakeDescriptor = -1;
    bool lockstep;
    std::vector<Slot> slots;
    std::map<ConnectionId, _ENetPeer*> peers;
    std::vector<ConnectionId> overrun;
    ConnectionId lastConnection = 0;
    std::function<bool()> isDatagramLost;
};

} // namespace engine
