#include "backend/game_server/Reception.h"

#include "backend/game_server/LogLine.h"
#include "engine/base/Logger.h"
#include "engine/base/Text.h"

#include <fmt/format.h>
#include <httplib.h>

#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <algorithm>
#include <cstring>

namespace backend {
namespace {

using Clock = std::chrono::steady_clock;
namespace Text = engine::Text;

/// The longest head taken: many times what a game sends, and within what the library takes of one line.
constexpr size_t MAX_HEAD_BYTES = 16 * 1024;
constexpr size_t RECEIVE_BYTES = 16 * 1024;
constexpr std::string_view HEAD_END = "\r\n\r\n";
/// As many digits as a length may have without overflowing.
constexpr size_t MAX_LENGTH_DIGITS = 19;
/// A worker waits no longer than this for a caller to take a piece of his answer, as the library's own streams do; and,
/// with a patient server, for the next piece of a body that came after its head.
constexpr auto WORKER_WAIT = std::chrono::seconds(5);
/// How long an answered connection waits for its caller to close his side, and takes what he still sends.
constexpr auto LINGER = std::chrono::seconds(2);

/// The address as the library gives it to a request, so that the bound and the login throttle count the same callers.
std::string PeerAddress(int socket)
{
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return {};
    char host[NI_MAXHOST];
    if (getnameinfo(reinterpret_cast<sockaddr*>(&address), size, host, sizeof host, nullptr, 0, NI_NUMERICHOST) != 0)
        return {};
    return host;
}

void AddressAndPort(int socket, bool peer, std::string& ip, int& port)
{
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    const int failed = peer ? getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size)
                            : getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    char host[NI_MAXHOST];
    char service[NI_MAXSERV];
    if (failed != 0 || getnameinfo(reinterpret_cast<sockaddr*>(&address), size, host, sizeof host, service,
                                   sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return;
    ip = host;
    port = Text::ParseInt(service).value_or(0);
}

/// Milliseconds for `poll`, rounded up so that a wait never ends just before its deadline; -1 for none.
int MillisecondsUntil(std::optional<Clock::time_point> deadline, Clock::time_point now)
{
    if (!deadline)
        return -1;
    if (*deadline <= now)
        return 0;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - now).count();
    return static_cast<int>(std::min<decltype(left)>(left, std::numeric_limits<int>::max()));
}

bool WaitFor(int socket, short event, int milliseconds)
{
    pollfd one{.fd = socket, .events = event, .revents = 0};
    int ready;
    while ((ready = poll(&one, 1, milliseconds)) < 0 && errno == EINTR) {
    }
    return ready > 0;
}

/// When a body that began at `since` and has brought `bytes` so far has taken too long.
Clock::time_point BodyDeadline(Clock::time_point since, size_t bytes)
{
    return since + CallerBounds::BODY_GRACE +
           std::chrono::duration_cast<Clock::duration>(
               std::chrono::duration<double>(static_cast<double>(bytes) / CallerBounds::LEAST_BODY_RATE));
}

bool SameName(std::string_view name, std::string_view lowerCase)
{
    return name.size() == lowerCase.size() && std::ranges::equal(name, lowerCase, [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

/// The length of the body that the head announces, when the request is handed to a worker once it has come whole.
/// Whatever else (a chunked body, one that waits for "100 Continue", a length that is none or too long) is left to
/// the worker, which reads it under the same bound.
std::optional<size_t> HeldLength(std::string_view head, size_t heldBodyBytes)
{
    std::optional<size_t> length;
    for (size_t start = head.find("\r\n") + 2; start < head.size();) {
        const size_t end = head.find("\r\n", start);
        const std::string_view line = head.substr(start, end - start);
        start = end + 2;
        const size_t colon = line.find(':');
        if (colon == line.npos)
            continue;
        const std::string_view name = line.substr(0, colon);
        if (SameName(name, "transfer-encoding") || SameName(name, "expect"))
            return std::nullopt;
        if (!SameName(name, "content-length"))
            continue;
        const std::string value = Text::Trim(line.substr(colon + 1));
        const bool plain = !length && !value.empty() && value.size() <= MAX_LENGTH_DIGITS &&
                           value.find_first_not_of("0123456789") == value.npos;
        const std::optional<int64_t> parsed = plain ? Text::ParseLong(value) : std::nullopt;
        if (!parsed || static_cast<uint64_t>(*parsed) > heldBodyBytes)
            return std::nullopt;
        length = static_cast<size_t>(*parsed);
    }
    return length.value_or(0);
}

/// A request, as it has come so far, on a worker's thread. It reads on from the socket only for a body that was not
/// held, under the same bound on its pace.
class Connection : public httplib::Stream {
public:
    Connection(int socket, std::string received, bool late, bool patient)
        : handle(socket), received(std::move(received)), late(late), patient(patient)
    {
    }

    bool is_readable() const override
    {
        return next < received.size() || (!late && WaitFor(handle, POLLIN, ReadWait()));
    }

    bool is_writable() const override { return WaitFor(handle, POLLOUT, MillisecondsOf(WORKER_WAIT)); }

    ssize_t read(char* into, size_t size) override
    {
        if (next < received.size()) {
            const size_t taken = std::min(size, received.size() - next);
            std::memcpy(into, received.data() + next, taken);
            next += taken;
            return static_cast<ssize_t>(taken);
        }
        for (;;) {
            if (late || !WaitFor(handle, POLLIN, ReadWait()))
                return -1;
            const ssize_t got = recv(handle, into, size, MSG_DONTWAIT);
            if (got > 0)
                readOn += static_cast<size_t>(got);
            if (got >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                return got;
        }
    }

    /// The library writes a piece at once and takes anything less as a failure, so the piece goes whole.
    ssize_t write(const char* from, size_t size) override
    {
        for (size_t sent = 0; sent < size;) {
            const ssize_t piece = send(handle, from + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (piece > 0)
                sent += static_cast<size_t>(piece);
            else if ((piece < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) || !is_writable())
                return -1;
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressAndPort(handle, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { AddressAndPort(handle, false, ip, port); }
    socket_t socket() const override { return handle; }

private:
    static int MillisecondsOf(Clock::duration time)
    {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(time).count());
    }

    int ReadWait() const
    {
        return patient ? MillisecondsOf(WORKER_WAIT) : MillisecondsUntil(BodyDeadline(since, readOn), Clock::now());
    }

    const int handle;
    const std::string received;
    size_t next = 0;
    const bool late; ///< The body has taken too long already: the request is answered from what has come.
    const bool patient;
    const Clock::time_point since = Clock::now();
    size_t readOn = 0;
};

} // namespace

struct Reception::Waiting {
    int socket;
    std::string address;
    bool counted = true; ///< Among its address's open connections.
    Clock::time_point came = Clock::now();
    std::string received;
    size_t headLength = 0;            ///< Zero until the head has come whole.
    std::optional<size_t> heldLength; ///< Set with the head, unless the body is left to the worker.
    Clock::time_point bodyCame;
    bool ended = false; ///< The caller has sent all that he will, or the connection failed.
    /// Once answered, the connection is closed when the caller has closed his side, or at this time. Closed at once, a
    /// socket with bytes still to read would be reset, which may take the answer with it.
    std::optional<Clock::time_point> closing;

    bool IsWhole() const { return headLength > 0 && (!heldLength || received.size() >= headLength + *heldLength); }

    /// Bytes still to come: the rest of the request, or of a head one byte longer than any taken.
    size_t Wanted() const
    {
        const size_t end = headLength == 0 ? MAX_HEAD_BYTES + 1 : headLength + heldLength.value_or(0);
        return end - std::min(end, received.size());
    }

    std::optional<Clock::time_point> Deadline(const CallerBounds& bounds) const
    {
        if (closing || bounds.patient)
            return closing;
        return headLength == 0 ? came + CallerBounds::HEAD_TIME : BodyDeadline(bodyCame, received.size() - headLength);
    }

    /// Takes what the socket has, up to the end of the request; once answered, takes it only to drop it.
    void Receive(size_t heldBodyBytes)
    {
        char chunk[RECEIVE_BYTES];
        while (!ended && (closing || (!IsWhole() && Wanted() > 0))) {
            const ssize_t size = recv(socket, chunk, closing ? sizeof chunk : std::min(sizeof chunk, Wanted()), 0);
            if (size < 0 && errno == EINTR)
                continue;
            if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            if (size <= 0) {
                ended = true;
                return;
            }
            if (closing)
                continue;
            const size_t before = received.size();
            received.append(chunk, static_cast<size_t>(size));
            if (headLength == 0)
                FindHead(before, heldBodyBytes);
        }
    }

    void FindHead(size_t before, size_t heldBodyBytes)
    {
        const size_t end = received.find(HEAD_END, before < HEAD_END.size() ? 0 : before - HEAD_END.size() + 1);
        if (end == received.npos || end + HEAD_END.size() > MAX_HEAD_BYTES)
            return;
        headLength = end + HEAD_END.size();
        heldLength = HeldLength(std::string_view(received).substr(0, headLength), heldBodyBytes);
        bodyCame = Clock::now();
    }

    /// Sends the status line, if any, and the end of what the server sends.
    void Close(std::string_view status = {})
    {
        if (!status.empty()) {
            const std::string answer =
                fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n", status);
            [[maybe_unused]] const ssize_t sent = send(socket, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
        shutdown(socket, SHUT_WR);
        closing = Clock::now() + LINGER;
        received.clear();
        received.shrink_to_fit();
    }
};

Reception::Reception(const CallerBounds& bounds, size_t workerCount, Serve serve)
    : bounds(bounds), serve(std::move(serve)), wakeUp(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    if (wakeUp < 0)
        throw std::runtime_error(fmt::format("The game server has no event to wait on: {}", std::strerror(errno)));
    workers = std::make_unique<httplib::ThreadPool>(workerCount);
    thread = std::thread([this] { Run(); });
}

Reception::~Reception()
{
    Stop();
    close(wakeUp);
}

void Reception::Admit(int socket)
{
    const int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    fcntl(socket, F_SETFD, FD_CLOEXEC);
    auto connection = std::make_unique<Waiting>(Waiting{.socket = socket, .address = PeerAddress(socket)});
    const std::lock_guard lock(mutex);
    FromAddress& from = addresses[connection->address];
    connection->counted = from.open < bounds.connectionsPerAddress;
    if (connection->counted) {
        ++from.open;
    } else {
        Tell(from, fmt::format("Turned away a caller from {}, which has {} connections open already "
                               "(server.connections_per_address)",
                               ForLog(connection->address), from.open));
        connection->Close("503 Service Unavailable");
    }
    arrivals.push_back(std::move(connection));
    Wake();
}

void Reception::Stop()
{
    {
        const std::lock_guard lock(mutex);
        if (stopped)
            return;
        stopping = true;
        stopped = true;
    }
    Wake();
    thread.join();
    // What has come whole is answered: the pool works off its queue before its threads end.
    workers->shutdown();
    for (const auto& connection : arrivals)
        close(connection->socket);
}

void Reception::Wake() const
{
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeUp, &one, sizeof one);
}

void Reception::TakeArrivals(std::vector<std::unique_ptr<Waiting>>& waiting)
{
    uint64_t count;
    [[maybe_unused]] const ssize_t read = ::read(wakeUp, &count, sizeof count);
    const std::lock_guard lock(mutex);
    std::ranges::move(arrivals, std::back_inserter(waiting));
    arrivals.clear();
}

void Reception::Run()
{
    std::vector<std::unique_ptr<Waiting>> waiting;
    std::vector<pollfd> sockets;
    for (;;) {
        {
            const std::lock_guard lock(mutex);
            if (stopping)
                break;
        }
        std::optional<Clock::time_point> nearest;
        sockets.assign(1, pollfd{.fd = wakeUp, .events = POLLIN, .revents = 0});
        for (const auto& connection : waiting) {
            sockets.push_back({.fd = connection->socket, .events = POLLIN, .revents = 0});
            if (const auto deadline = connection->Deadline(bounds))
                nearest = nearest ? std::min(*nearest, *deadline) : *deadline;
        }
        while (poll(sockets.data(), sockets.size(), MillisecondsUntil(nearest, Clock::now())) < 0 && errno == EINTR) {
        }

        for (size_t index = 0; index < waiting.size(); ++index)
            if (sockets[index + 1].revents != 0)
                waiting[index]->Receive(bounds.heldBodyBytes);
        const Clock::time_point now = Clock::now();
        std::erase_if(waiting, [&](std::unique_ptr<Waiting>& connection) { return Settle(connection, now); });
        if (sockets[0].revents != 0)
            TakeArrivals(waiting);
    }
    TakeArrivals(waiting);
    for (const auto& connection : waiting)
        close(connection->socket);
}

bool Reception::Settle(std::unique_ptr<Waiting>& connection, Clock::time_point now)
{
    const std::optional<Clock::time_point> deadline = connection->Deadline(bounds);
    const bool late = deadline && *deadline <= now;
    const bool whole = connection->IsWhole();
    if (!connection->closing && (whole || (late && connection->headLength > 0))) {
        HandOver(std::move(connection), !whole);
        return true;
    }
    if (connection->closing || connection->ended) {
        if (!connection->ended && !late)
            return false;
        close(connection->socket);
        if (connection->counted)
            Release(connection->address);
        return true;
    }
    if (connection->headLength == 0 && connection->received.size() > MAX_HEAD_BYTES)
        Refuse(*connection, "431 Request Header Fields Too Large",
               fmt::format("Cut off {}: a request's head above {} bytes", ForLog(connection->address), MAX_HEAD_BYTES));
    else if (late)
        Refuse(*connection, "408 Request Timeout",
               fmt::format("Cut off {}: no request's head within {} s", ForLog(connection->address),
                           CallerBounds::HEAD_TIME.count()));
    return false;
}

void Reception::HandOver(std::unique_ptr<Waiting> connection, bool late)
{
    if (late) {
        const std::lock_guard lock(mutex);
        Tell(addresses[connection->address], fmt::format("Cut off {}: a body slower than {} bytes a second",
                                                         ForLog(connection->address), CallerBounds::LEAST_BODY_RATE));
    }
    auto stream =
        std::make_shared<Connection>(connection->socket, std::move(connection->received), late, bounds.patient);
    auto done = std::shared_ptr<Waiting>(std::move(connection));
    workers->enqueue([this, stream, done] {
        serve(*stream);
        Answered(*done);
        const std::lock_guard lock(mutex);
        arrivals.push_back(std::make_unique<Waiting>(std::move(*done)));
        Wake();
    });
}

void Reception::Refuse(Waiting& connection, std::string_view status, const std::string& why)
{
    {
        const std::lock_guard lock(mutex);
        Tell(addresses[connection.address], why);
    }
    Answered(connection, status);
}

void Reception::Answered(Waiting& connection, std::string_view status)
{
    // A caller has his place back once he has his answer, whether he closes his side or not.
    if (std::exchange(connection.counted, false))
        Release(connection.address);
    connection.Close(status);
}

void Reception::Tell(FromAddress& from, const std::string& what)
{
    if (!std::exchange(from.told, true))
        engine::Logger::Info("[Server] " + what);
}

void Reception::Release(const std::string& address)
{
    const std::lock_guard lock(mutex);
    const auto from = addresses.find(address);
    if (from != addresses.end() && --from->second.open == 0)
        addresses.erase(from);
}

} // namespace backend
