/*
 * Runs an ENet host and gives each connection a `ConnectionId`. `Adopt` enters the id in `peers`
 * and in the slot at the peer's index, and both are cleared together when the connection ends.
 * `Send` only queues, and notes connections that overran; `Service` closes those, moves the
 * datagrams and reports events to the receiver. ENet's time-outs and pings are put off to an hour,
 * though closing sets a short time-out.
 */
#include "engine/realtime/link/Transport.h"

#include "engine/realtime/wire/Protocol.h"

#include <enet/enet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace engine {
namespace {

/// States have their own channel, so that they need not wait for a lost reliable message.
enum Channel : enet_uint8 { RELIABLE, EXPENDABLE, CHANNEL_COUNT };

constexpr enet_uint32 NEVER_MS = 60 * 60 * 1000;
constexpr enet_uint32 CLOSING_LIMIT_MS = 5000;
/// Room for the burst of a full relay's clients; the system may grant less.
constexpr int RECEIVE_BUFFER_BYTES = 2 * 1024 * 1024;
constexpr std::size_t MAX_BACKLOG = protocol::MAX_RELAY_MESSAGE;
constexpr std::size_t MAX_WAITING_MESSAGES = 32;

/// The library's hook for incoming datagrams carries no context.
thread_local const std::function<bool()>* lossOfServicedHost = nullptr;

int LoseDatagram(ENetHost*, ENetEvent*)
{
    // 1 tells ENet that the datagram has been dealt with, so it is discarded; without a function
    // each one goes through.
    return *lossOfServicedHost && (*lossOfServicedHost)() ? 1 : 0;
}

// ENet calls this when it frees a packet, be it acknowledged, sent unreliably or dropped with its
// peer; `slots` is never resized, so the pointer to the backlog holds.
void ReleaseBacklog(ENetPacket* packet)
{
    *static_cast<std::size_t*>(packet->userData) -= packet->dataLength;
}

void InitialiseOnce()
{
    [[maybe_unused]] static const int initialised = enet_initialize();
}

/// The library binds a socket of its own when it is given an address. A host given none has an unbound one, which is
/// put in the place of a copy of the port's socket, with the options that the library gives its own.
bool ServeOn(ENetHost& host, const UdpPort& port)
{
    // Both descriptors share one socket, so closing the copy with the host leaves the port bound.
    const int copy = fcntl(port.Socket(), F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return false;
    enet_socket_destroy(host.socket);
    host.socket = copy;
    enet_socket_set_option(copy, ENET_SOCKOPT_NONBLOCK, 1);
    enet_socket_set_option(copy, ENET_SOCKOPT_BROADCAST, 1);
    enet_socket_set_option(copy, ENET_SOCKOPT_SNDBUF, ENET_HOST_SEND_BUFFER_SIZE);
    return enet_socket_get_address(copy, &host.address) == 0;
}

} // namespace

UdpPort::UdpPort(std::uint32_t host, std::uint16_t port)
{
    InitialiseOnce();

    const ENetAddress address{host, port};
    socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    if (socket < 0 || enet_socket_bind(socket, &address) != 0) {
        // The text is taken first, since closing the socket may change `errno`.
        const std::string why = std::strerror(errno);
        enet_socket_destroy(socket);
        throw std::runtime_error(fmt::format("Cannot open UDP port {}: {}", port, why));
    }
    fcntl(socket, F_SETFD, FD_CLOEXEC);
}

UdpPort::~UdpPort()
{
    enet_socket_destroy(socket);
}

void UdpPort::DiscardWaiting() const
{
    // An empty datagram gives 0 and the loop goes on; -1 comes when none is left.
    while (recv(socket, nullptr, 0, MSG_DONTWAIT | MSG_TRUNC) >= 0) {
    }
}

std::optional<Transport::Address> Transport::Resolve(const std::string& host, std::uint16_t port)
{
    ENetAddress address{};
    // A numeric address is tried first, and only a name goes to the blocking lookup.
    if (enet_address_set_host_ip(&address, host.c_str()) != 0 && enet_address_set_host(&address, host.c_str()) != 0)
        return std::nullopt;
    return Address{address.host, port};
}

Transport::Transport(const Options& options) : lockstep(options.lockstep), slots(options.maxConnections)
{
    InitialiseOnce();

    host = enet_host_create(nullptr, options.maxConnections, CHANNEL_COUNT, 0, 0);
    if (host && options.listenOn && !ServeOn(*host, *options.listenOn)) {
        enet_host_destroy(host);
        host = nullptr;
    }
    if (!host)
        throw std::runtime_error(fmt::format("Cannot open a UDP socket: {}", std::strerror(errno)));
    fcntl(host->socket, F_SETFD, FD_CLOEXEC);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, RECEIVE_BUFFER_BYTES);
    host->maximumPacketSize = options.maxIncomingMessage;
    host->maximumWaitingData = options.maxIncomingMessage * MAX_WAITING_MESSAGES;
    host->intercept = LoseDatagram;
    wakeDescriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

Transport::~Transport()
{
    while (!peers.empty())
        Drop(peers.begin()->first);
    enet_host_destroy(host);
    close(wakeDescriptor);
}

std::uint16_t Transport::Port() const
{
    // It stays 0 for a client, whose socket ENet was not asked to bind.
    return host->address.port;
}

ConnectionId Transport::Connect(Address address)
{
    const ENetAddress remote{address.host, address.port};
    ENetPeer* peer = enet_host_connect(host, &remote, CHANNEL_COUNT, 0);
    if (!peer)
        throw std::runtime_error("The socket has no room for another connection");
    return Adopt(*peer);
}

void Transport::Send(ConnectionId connection, std::span<const std::uint8_t> bytes)
{
    ENetPeer* peer = Find(connection);
    // Until it is open, and once `Close` has been called, a connection takes nothing.
    if (!peer || peer->state != ENET_PEER_STATE_CONNECTED)
        return;
    std::size_t& backlog = SlotOf(*peer).backlog;
    // Tested before the new message is added, so one of the largest size still passes at a backlog
    // just on the limit.
    if (backlog > MAX_BACKLOG) {
        overrun.push_back(connection);
        return;
    }

    const bool expendable = !lockstep && protocol::IsExpendable(bytes);
    // Without the fragment flag ENet would send a state too big for one datagram as reliable
    // fragments.
    ENetPacket* packet = enet_packet_create(
        bytes.data(), bytes.size(), expendable ? ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT : ENET_PACKET_FLAG_RELIABLE);
    // Counted before the send: if that fails, destroying the packet runs the callback, which
    // subtracts the size again.
    backlog += bytes.size();
    packet->userData = &backlog;
    packet->freeCallback = ReleaseBacklog;

    // The library has one limit for both directions, and ours is meant for what comes in.
    const std::size_t incomingLimit = std::exchange(host->maximumPacketSize, protocol::MAX_RELAY_MESSAGE);
    if (enet_peer_send(peer, expendable ? EXPENDABLE : RELIABLE, packet) != 0) {
        enet_packet_destroy(packet);
        overrun.push_back(connection);
    }
    host->maximumPacketSize = incomingLimit;
}

void Transport::Flush()
{
    enet_host_flush(host);
}

bool Transport::Service(Receiver& receiver)
{
    for (const ConnectionId connection : std::exchange(overrun, {})) {
        // The list may name a connection twice, or one already dropped; `Find` passes over those,
        // so `OnClosed` comes once.
        if (Find(connection)) {
            Drop(connection);
            receiver.OnClosed(connection);
        }
    }

    const enet_uint32 datagramsBefore = host->totalSentPackets + host->totalReceivedPackets;
    lossOfServicedHost = &isDatagramLost;
    ENetEvent event;
    // All events are taken before the socket is read again, since a disconnect discards those of its peer.
    for (int found = enet_host_service(host, &event, 0); found > 0; found = enet_host_check_events(host, &event)) {
        const ConnectionId connection = SlotOf(*event.peer).connection;
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            // Left alone, the library throws states away whenever the round trip wavers. The handshake compares this.
            event.peer->packetThrottleDeceleration = 0;
            // An id exists already if `Connect` began this; an incoming peer gets its own here.
            receiver.OnOpened(connection ? connection : Adopt(*event.peer));
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            // The bytes belong to the packet and are gone after the call, so a receiver must copy
            // what it keeps.
            receiver.OnMessage(connection, {event.packet->data, event.packet->dataLength});
            enet_packet_destroy(event.packet);
        } else if (peers.erase(connection) > 0) {
            SlotOf(*event.peer).connection = 0;
            receiver.OnClosed(connection);
        }
    }
    return host->totalSentPackets + host->totalReceivedPackets != datagramsBefore;
}

void Transport::Close(ConnectionId connection)
{
    if (ENetPeer* peer = Find(connection)) {
        // `Adopt` had put the time-out off to an hour; now a peer that no longer acknowledges is
        // given up after about 5 s.
        enet_peer_timeout(peer, 0, CLOSING_LIMIT_MS, CLOSING_LIMIT_MS);
        enet_peer_disconnect_later(peer, 0);
    }
}

void Transport::Drop(ConnectionId connection)
{
    if (ENetPeer* peer = Find(connection)) {
        peers.erase(connection);
        SlotOf(*peer).connection = 0;
        enet_peer_disconnect_now(peer, 0);
    }
}

std::uint64_t Transport::BytesSent() const
{
    return host->totalSentData;
}

bool Transport::IsSettled() const
{
    // A peer still connecting or disconnecting counts as unsettled, and so does an overrun that
    // `Service` has yet to close.
    return overrun.empty() && std::all_of(host->peers, host->peers + host->peerCount, [](ENetPeer& peer) {
               return peer.state == ENET_PEER_STATE_DISCONNECTED ||
                      (peer.state == ENET_PEER_STATE_CONNECTED && enet_list_empty(&peer.outgoingCommands) &&
                       enet_list_empty(&peer.sentReliableCommands));
           });
}

void Transport::Wait(std::optional<double> seconds) const
{
    pollfd descriptors[] = {{host->socket, POLLIN, 0}, {wakeDescriptor, POLLIN, 0}};
    // Rounded up, since 0.4 ms cut to 0 would return at once and make a waiting loop spin; -1
    // waits without limit.
    poll(descriptors, std::size(descriptors),
         seconds ? static_cast<int>(std::ceil(std::max(*seconds, 0.0) * 1000)) : -1);
    // Reading sets the counter back to 0, so several wakes end one wait; unread, it would end each
    // later one too.
    if (eventfd_t wakes; descriptors[1].revents & POLLIN)
        eventfd_read(wakeDescriptor, &wakes);
}

void Transport::Wake() const
{
    eventfd_write(wakeDescriptor, 1);
}

ENetPeer* Transport::Find(ConnectionId connection) const
{
    const auto found = peers.find(connection);
    return found != peers.end() ? found->second : nullptr;
}

Transport::Slot& Transport::SlotOf(const ENetPeer& peer)
{
    return slots[&peer - host->peers];
}

ConnectionId Transport::Adopt(ENetPeer& peer)
{
    enet_peer_timeout(&peer, 0, NEVER_MS, NEVER_MS);
    enet_peer_ping_interval(&peer, NEVER_MS);

    // Ids start at 1, which leaves 0 to mark a free slot.
    SlotOf(peer).connection = ++lastConnection;
    peers[lastConnection] = &peer;
    return lastConnection;
}

} // namespace engine
