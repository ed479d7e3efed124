#include "backend/game_server/Reception.h"

#include "backend/game_server/LogLine.h"
#include "backend/game_server/WorkerPool.h"
#include "engine/base/Logger.h"
#include "engine/base/Text.h"

#include <fmt/format.h>
#include <httplib.h>

#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

namespace backend {
namespace {

using Clock = std::chrono::steady_clock;
namespace Text = engine::Text;

/// The longest head taken: many times what a game sends, and within what the library takes of one line.
constexpr size_t MAX_HEAD_BYTES = 16 * 1024;
constexpr size_t RECEIVE_BYTES = 16 * 1024;
constexpr std::string_view HEAD_END = "\r\n\r\n";
/// A worker waits no longer than this for a caller to take a piece of his answer, as the library's own streams do; and,
/// with a patient server, for the next piece of a body that came after its head.
constexpr auto WORKER_WAIT = std::chrono::seconds(5);
/// A body longer than those held is counted up to so many times their length, and then its request is answered.
constexpr size_t DROPPED_BODIES = 16;
/// An answer's pieces are held up to this length, and then sent.
constexpr size_t HELD_ANSWER_BYTES = 64 * 1024;
/// How long an answered connection waits for its caller to close his side, and takes what he still sends.
constexpr auto LINGER = std::chrono::seconds(2);
/// Ready sockets taken from one wait; the others are told of at the next.
constexpr int READY_AT_ONCE = 256;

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

/// The addresses of a connection's two ends, as the library gives them to each of its requests: so that the bound and
/// the login throttle count the same callers. Found once, not for each request of a kept connection.
struct Ends {
    std::string ip;
    int port = 0;
    std::string localIp;
    int localPort = 0;
};

Ends EndsOf(int socket)
{
    Ends ends;
    AddressAndPort(socket, true, ends.ip, ends.port);
    AddressAndPort(socket, false, ends.localIp, ends.localPort);
    return ends;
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
    while ((ready = poll(&one, 1, 0)) < 0 && errno == EINTR) {
    }
    if (ready != 0 || milliseconds == 0)
        return ready > 0;
    // A caller who is slow to take his answer, or to send his chunked body, holds his worker, but not the others.
    WorkerPool::WaitsLong();
    while ((ready = poll(&one, 1, milliseconds)) < 0 && errno == EINTR) {
    }
    return ready > 0;
}

/// When a body that began at `since` and has brought `bytes` so far has taken too long.
Clock::time_point BodyDeadline(Clock::time_point since, size_t bytes, std::chrono::seconds grace)
{
    return since + grace +
           std::chrono::duration_cast<Clock::duration>(
               std::chrono::duration<double>(static_cast<double>(bytes) / CallerBounds::LEAST_BODY_RATE));
}

bool SameName(std::string_view name, std::string_view lowerCase)
{
    return name.size() == lowerCase.size() && std::ranges::equal(name, lowerCase, [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

/// Whether the head is a request's line, a method, a target and a version of HTTP/1 apart by single spaces, and header
/// lines of a name and a colon. Another would leave in doubt where the caller's next request begins.
bool IsReadableHead(std::string_view head)
{
    const size_t lineEnd = head.find("\r\n");
    const std::string_view line = head.substr(0, lineEnd);
    const size_t target = line.find(' ');
    const size_t version = line.rfind(' ');
    const auto isMethodLetter = [](char letter) { return letter >= 'A' && letter <= 'Z'; };
    if (target == 0 || target == line.npos || version <= target + 1 ||
        !std::ranges::all_of(line.substr(0, target), isMethodLetter) ||
        line.substr(target + 1, version - target - 1).find_first_of(" \t") != line.npos ||
        (line.substr(version + 1) != "HTTP/1.1" && line.substr(version + 1) != "HTTP/1.0"))
        return false;
    for (size_t start = lineEnd + 2; start + 2 < head.size();) {
        const size_t end = head.find("\r\n", start);
        const std::string_view header = head.substr(start, end - start);
        const size_t colon = header.find(':');
        if (colon == 0 || colon == header.npos || header.substr(0, colon).find_first_of(" \t") != header.npos)
            return false;
        start = end + 2;
    }
    return true;
}

/// A header's value without the spaces and tabs around it, as the library reads it.
std::string_view HeaderValue(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == text.npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// The letters of a plain head, each of its kinds: a path that the library's decoding leaves as it is, with no query
/// to split off; a header's name; and a header's value, printable, with nothing that the library's decoding changes.
enum : uint8_t { IN_PATH = 1, IN_NAME = 2, IN_VALUE = 4 };
constexpr std::array<uint8_t, 256> PLAIN_LETTERS = [] {
    std::array<uint8_t, 256> kinds{};
    for (size_t letter = ' '; letter <= '~'; ++letter)
        kinds[letter] = IN_VALUE;
    kinds['\t'] = IN_VALUE;
    kinds['%'] = kinds['+'] = 0;
    const auto add = [&](char from, char to, uint8_t kind) {
        for (auto letter = static_cast<size_t>(from); letter <= static_cast<size_t>(to); ++letter)
            kinds[letter] |= kind;
    };
    for (const auto [from, to] : {std::pair('a', 'z'), std::pair('A', 'Z'), std::pair('0', '9'), std::pair('-', '-')})
        add(from, to, IN_PATH | IN_NAME);
    add('_', '_', IN_PATH | IN_NAME);
    for (const char letter : {'/', '.', '~'})
        add(letter, letter, IN_PATH);
    return kinds;
}();

uint8_t LettersOf(char letter)
{
    return PLAIN_LETTERS[static_cast<unsigned char>(letter)];
}

/// Headers that a request of the game brings, and some more.
constexpr size_t USUAL_HEADERS = 12;

/// What a request's head says of the body that follows it.
struct Announced {
    /// None for a chunked body or a length that is none: the worker sees to those.
    std::optional<size_t> length = 0;
    bool chunked = false;
    /// Where "Expect: 100-continue" stands in the head, and its length with its line's end; zero when it does not.
    size_t expectAt = 0;
    size_t expectSize = 0;
};

Announced BodyOf(std::string_view head)
{
    Announced body;
    bool hasLength = false;
    for (size_t start = head.find("\r\n") + 2; start < head.size();) {
        const size_t end = head.find("\r\n", start);
        const std::string_view line = head.substr(start, end - start);
        const size_t at = std::exchange(start, end + 2);
        const size_t colon = line.find(':');
        if (colon == line.npos)
            continue;
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = HeaderValue(line.substr(colon + 1));
        if (SameName(name, "transfer-encoding")) {
            body.chunked = true;
            body.length.reset();
            return body;
        }
        if (SameName(name, "expect") && SameName(value, "100-continue")) {
            body.expectAt = at;
            body.expectSize = start - at;
        }
        if (!SameName(name, "content-length") || !body.length)
            continue;
        const std::optional<int64_t> parsed =
            !hasLength && IsPlainLength(value) ? Text::ParseLong(value) : std::nullopt;
        hasLength = true;
        body.length = parsed ? std::optional(static_cast<size_t>(*parsed)) : std::nullopt;
    }
    return body;
}

/// A request, as it has come so far, on a worker's thread. It reads on from the socket only for a chunked body, which
/// only the built-in server takes.
class Connection : public httplib::Stream {
public:
    /// The request begins at `start` of what has come.
    Connection(int socket, const Ends& ends, std::string received, size_t start, bool ended, bool patient,
               std::chrono::seconds grace)
        : handle(socket),
          ends(ends),
          received(std::move(received)),
          next(start),
          ended(ended),
          patient(patient),
          grace(grace)
    {
    }

    bool is_readable() const override
    {
        return next < received.size() || (!ended && WaitFor(handle, POLLIN, ReadWait()));
    }

    bool is_writable() const override { return WaitFor(handle, POLLOUT, MillisecondsOf(WORKER_WAIT)); }

    ssize_t read(char* into, size_t size) override
    {
        // The library reads a head a byte at a time.
        if (size == 1 && next < received.size()) {
            *into = received[next++];
            return 1;
        }
        if (next < received.size()) {
            const size_t taken = std::min(size, received.size() - next);
            std::memcpy(into, received.data() + next, taken);
            next += taken;
            return static_cast<ssize_t>(taken);
        }
        for (;;) {
            if (ended || !WaitFor(handle, POLLIN, ReadWait()))
                return -1;
            const ssize_t got = recv(handle, into, size, MSG_DONTWAIT);
            if (got > 0)
                readOn += static_cast<size_t>(got);
            if (got >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                return got;
        }
    }

    /// The library writes an answer's head and its body apart: held until `Flush`, or until they are long, they go
    /// in one call and one segment.
    ssize_t write(const char* from, size_t size) override
    {
        if (pending.size() + size > HELD_ANSWER_BYTES && !Flush())
            return -1;
        if (size > HELD_ANSWER_BYTES)
            return SendWhole(from, size) ? static_cast<ssize_t>(size) : -1;
        pending.append(from, size);
        return static_cast<ssize_t>(size);
    }

    /// Sends what is held; false if the caller could not take it.
    bool Flush()
    {
        const bool sent = SendWhole(pending.data(), pending.size());
        pending.clear();
        return sent;
    }

    /// Sends what is held as far as the socket takes it without waiting; true once nothing is left.
    bool FlushAtOnce()
    {
        if (pending.empty())
            return true;
        const ssize_t sent = send(handle, pending.data(), pending.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0)
            pending.erase(0, static_cast<size_t>(sent));
        return pending.empty();
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        ip = ends.ip;
        port = ends.port;
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        ip = ends.localIp;
        port = ends.localPort;
    }
    socket_t socket() const override { return handle; }

private:
    /// The library takes anything less than the whole piece as a failure.
    bool SendWhole(const char* from, size_t size) const
    {
        for (size_t sent = 0; sent < size;) {
            const ssize_t piece = send(handle, from + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (piece > 0)
                sent += static_cast<size_t>(piece);
            else if ((piece < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) || !is_writable())
                return false;
        }
        return true;
    }

    static int MillisecondsOf(Clock::duration time)
    {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(time).count());
    }

    int ReadWait() const
    {
        return patient ? MillisecondsOf(WORKER_WAIT)
                       : MillisecondsUntil(BodyDeadline(since, readOn, grace), Clock::now());
    }

    const int handle;
    const Ends ends;
    const std::string received;
    size_t next;
    /// Nothing more is read from the socket: the request has come whole, or as much of it as is taken.
    const bool ended;
    const bool patient;
    const std::chrono::seconds grace;
    const Clock::time_point since = Clock::now();
    size_t readOn = 0;
    std::string pending;
};

} // namespace

bool IsPlainLength(std::string_view value)
{
    // As many digits as a length may have without overflowing.
    constexpr size_t MAX_LENGTH_DIGITS = 19;
    return !value.empty() && value.size() <= MAX_LENGTH_DIGITS && value.find_first_not_of("0123456789") == value.npos;
}

std::optional<RequestHead> PlainHead(std::string_view head)
{
    constexpr std::string_view LEFT_TO_THE_LIBRARY[] = {"range",       "expect",     "transfer-encoding", "remote_addr",
                                                        "remote_port", "local_addr", "local_port"};
    // Well within the library's bounds for a line, which answer a longer one themselves.
    constexpr size_t LONGEST_LINE = 2048;
    const auto isPathLetter = [](char letter) { return (LettersOf(letter) & IN_PATH) != 0; };
    const auto isNameLetter = [](char letter) { return (LettersOf(letter) & IN_NAME) != 0; };
    const auto isValueLetter = [](char letter) { return (LettersOf(letter) & IN_VALUE) != 0; };
    const size_t lineEnd = head.find("\r\n");
    const std::string_view line = head.substr(0, lineEnd);
    // The reception has read its shape: a method, a target and a version apart by single spaces.
    const size_t target = line.find(' ');
    const size_t version = line.rfind(' ');
    const std::string_view method = line.substr(0, target);
    const std::string_view path = line.substr(target + 1, version - target - 1);
    if (line.size() > LONGEST_LINE || (method != "GET" && method != "POST") || !path.starts_with('/') ||
        !std::ranges::all_of(path, isPathLetter))
        return std::nullopt;
    RequestHead plain{.method = std::string(method),
                      .target = std::string(path),
                      .version = std::string(line.substr(version + 1)),
                      .headers = {}};
    plain.headers.reserve(USUAL_HEADERS);
    for (size_t start = lineEnd + 2; start + 2 < head.size();) {
        const size_t end = head.find("\r\n", start);
        const std::string_view header = head.substr(start, end - start);
        start = end + 2;
        const size_t colon = header.find(':');
        const std::string_view name = header.substr(0, colon);
        const std::string_view value = HeaderValue(header.substr(colon + 1));
        // What the library does of itself with a range, an expectation or a coding is left to it, as is a header that
        // shares its name with one that the library adds.
        if (header.size() > LONGEST_LINE || !std::ranges::all_of(name, isNameLetter) || value.empty() ||
            !std::ranges::all_of(value, isValueLetter) ||
            std::ranges::any_of(LEFT_TO_THE_LIBRARY, [&](std::string_view left) { return SameName(name, left); }))
            return std::nullopt;
        plain.headers.emplace_back(name, value);
    }
    return plain;
}

bool TakeHead(RequestHead head, httplib::Request& request)
{
    request.method = std::move(head.method);
    request.path = head.target;
    request.target = std::move(head.target);
    request.version = std::move(head.version);
    // Beside the library's own headers, none of which the caller's share a name with: the map's order is that of
    // the library's reading of the head, which puts its own after the caller's.
    for (auto& [name, value] : head.headers)
        request.headers.emplace(std::move(name), std::move(value));
    const std::string connection = request.get_header_value("Connection");
    return connection == "close" || (request.version == "HTTP/1.0" && connection != "Keep-Alive");
}

/// Where a connection stands with the reception.
enum class Reception::Stage {
    Arrived,    ///< Taken from the listener, and not yet counted among its address's connections.
    Head,       ///< Counted, and its request's line and headers are coming.
    Idle,       ///< Answered and kept for its caller's next request, of which nothing has come yet.
    Body,       ///< Its head has come, with a body of a plain length, or of one that is none, which the worker refuses.
    Counting,   ///< Its head has come, with a body too long to hold, which is only counted as it comes.
    Chunked,    ///< Its head has come, with a chunked body, which only a patient server's worker reads.
    Unreadable, ///< Its head has come, and is no request's line and headers.
    Closing,    ///< Answered or turned away: what its caller still sends is dropped, until he closes or it lingers out.
    Gone,       ///< Its caller closed, or the connection failed, before his request came whole.
    Shed,       ///< Closed for a newcomer, who has its place, or turned away for want of one.
};

struct Reception::Waiting {
    int socket;
    std::string address;
    Ends ends;
    Stage stage = Stage::Arrived;
    size_t answers = 0;
    /// When it was taken, or had its last answer.
    Clock::time_point came = Clock::now();
    std::string received;
    size_t headLength = 0; ///< Zero until the head has come whole.
    /// Set with the head; none for a length that is none. A body too long to hold is counted up to a bound.
    std::optional<size_t> bodyLength;
    size_t bodyBytes = 0; ///< Those that have come of the body, held or counted.
    Clock::time_point bodyCame;
    /// Once answered, the connection is closed when the caller has closed his side, or at this time. Closed at once, a
    /// socket with bytes still to read would be reset, which may take the answer with it.
    Clock::time_point lingerUntil;
    /// Its socket is among those that the reception waits on: until its next bytes are heard of, if `watched`. Heard of
    /// once, it stays there unwatched, so that watching it again after its answer is one call, not two.
    bool inSet = false;
    bool watched = false;

    /// Among its address's open connections.
    bool IsCounted() const
    {
        return stage != Stage::Arrived && stage != Stage::Closing && stage != Stage::Gone && stage != Stage::Shed;
    }

    bool IsWhole() const
    {
        return (stage == Stage::Body && (!bodyLength || bodyBytes >= *bodyLength)) ||
               (stage == Stage::Counting && bodyBytes >= *bodyLength);
    }

    /// Has sent nothing since it was taken.
    bool IsSilent() const { return stage == Stage::Head && answers == 0 && received.empty() && !HasMore(); }
    /// Kept, and nothing of its next request has come since its answer.
    bool IsIdle() const { return stage == Stage::Idle && !HasMore(); }

    /// Bytes have come that have not been read yet.
    bool HasMore() const
    {
        char byte;
        return recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
    }

    /// Whether the connection may stay open after this request's answer: its end is known and it came in time.
    bool MayKeep(const CallerBounds& bounds, bool late) const
    {
        return !bounds.patient && !late && stage == Stage::Body && bodyLength &&
               answers + 1 < CallerBounds::KEPT_REQUESTS;
    }

    /// The request that has come whole. Whatever the caller has sent after it stays, as the start of his next one.
    std::string TakeRequest()
    {
        const size_t length = headLength + (stage == Stage::Body && bodyLength ? *bodyLength : 0);
        if (headLength == 0 || received.size() <= length)
            return std::exchange(received, {});
        std::string rest = received.substr(length);
        received.resize(length);
        return std::exchange(received, std::move(rest));
    }

    /// Waits for the caller's next request on the same connection, with its head's bounds anew.
    void KeepFor(const CallerBounds& bounds)
    {
        ++answers;
        came = Clock::now();
        headLength = 0;
        bodyLength.reset();
        bodyBytes = 0;
        stage = Stage::Idle;
        if (received.empty())
            return;
        stage = Stage::Head;
        FindHead(0, bounds);
    }

    /// Bytes still to come: the rest of the request, or of a head one byte longer than any taken.
    size_t Wanted() const
    {
        if (stage == Stage::Head || stage == Stage::Idle)
            return MAX_HEAD_BYTES + 1 - std::min(MAX_HEAD_BYTES + 1, received.size());
        return bodyLength ? *bodyLength - std::min(*bodyLength, bodyBytes) : 0;
    }

    /// Whether what the socket has is taken now.
    bool Receives() const
    {
        switch (stage) {
        case Stage::Idle:
        case Stage::Closing:
            return true;
        case Stage::Head:
        case Stage::Body:
        case Stage::Counting:
            return !IsWhole() && Wanted() > 0;
        default:
            return false;
        }
    }

    std::optional<Clock::time_point> Deadline(const CallerBounds& bounds) const
    {
        if (stage == Stage::Closing)
            return lingerUntil;
        if (bounds.patient)
            return std::nullopt;
        switch (stage) {
        case Stage::Idle:
            return came + bounds.keptIdleTime;
        case Stage::Head:
            return came + bounds.headTime;
        case Stage::Body:
        case Stage::Counting:
            return BodyDeadline(bodyCame, bodyBytes, bounds.bodyGrace);
        default:
            return std::nullopt;
        }
    }

    /// Takes what the socket has, up to the end of the request; once answered, takes it only to drop it.
    void Receive(const CallerBounds& bounds)
    {
        char chunk[RECEIVE_BYTES];
        while (Receives()) {
            const size_t wanted = stage == Stage::Closing ? sizeof chunk : std::min(sizeof chunk, Wanted());
            const ssize_t size = recv(socket, chunk, wanted, 0);
            if (size < 0 && errno == EINTR)
                continue;
            if (size < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            if (size <= 0) {
                if (stage == Stage::Closing)
                    lingerUntil = Clock::now();
                else
                    stage = Stage::Gone;
                return;
            }
            if (stage == Stage::Closing)
                continue;
            if (stage == Stage::Body || stage == Stage::Counting) {
                bodyBytes += static_cast<size_t>(size);
                if (stage == Stage::Body)
                    received.append(chunk, static_cast<size_t>(size));
                continue;
            }
            stage = Stage::Head;
            const size_t before = received.size();
            received.append(chunk, static_cast<size_t>(size));
            FindHead(before, bounds);
        }
    }

    void FindHead(size_t before, const CallerBounds& bounds)
    {
        const size_t end = received.find(HEAD_END, before < HEAD_END.size() ? 0 : before - HEAD_END.size() + 1);
        if (end == received.npos || end + HEAD_END.size() > MAX_HEAD_BYTES)
            return;
        headLength = end + HEAD_END.size();
        bodyCame = Clock::now();
        const std::string_view head = std::string_view(received).substr(0, headLength);
        if (!IsReadableHead(head)) {
            stage = Stage::Unreadable;
            return;
        }
        const Announced body = BodyOf(head);
        if (body.chunked) {
            stage = Stage::Chunked;
            return;
        }
        stage = Stage::Body;
        bodyLength = body.length;
        if (!bodyLength)
            return;
        // The caller is told to go on here, where his body is held, and the worker hears of no expectation.
        if (body.expectSize > 0) {
            constexpr std::string_view GO_ON = "HTTP/1.1 100 Continue\r\n\r\n";
            [[maybe_unused]] const ssize_t sent = send(socket, GO_ON.data(), GO_ON.size(), MSG_NOSIGNAL);
            received.erase(body.expectAt, body.expectSize);
            headLength -= body.expectSize;
        }
        bodyBytes = received.size() - headLength;
        if (*bodyLength > bounds.heldBodyBytes) {
            stage = Stage::Counting;
            bodyLength = std::min(*bodyLength, DROPPED_BODIES * bounds.heldBodyBytes);
            received.resize(headLength);
        }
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
        stage = Stage::Closing;
        lingerUntil = Clock::now() + LINGER;
        received.clear();
        received.shrink_to_fit();
    }
};

Reception::Reception(const CallerBounds& bounds, size_t workerCount, size_t workingAtOnce, Serve serve)
    : bounds(bounds),
      serve(std::move(serve)),
      wakeUp(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      sockets(epoll_create1(EPOLL_CLOEXEC))
{
    epoll_event woken{.events = EPOLLIN, .data = {.ptr = nullptr}};
    if (wakeUp < 0 || sockets < 0 || epoll_ctl(sockets, EPOLL_CTL_ADD, wakeUp, &woken) != 0)
        throw std::runtime_error(fmt::format("The game server has no event to wait on: {}", std::strerror(errno)));
    workers = std::make_unique<WorkerPool>(workerCount, workingAtOnce, [this] { return Turn(); });
}

Reception::~Reception()
{
    Stop();
    close(sockets);
    close(wakeUp);
}

void Reception::Admit(int socket)
{
    const int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
    fcntl(socket, F_SETFD, FD_CLOEXEC);
    auto connection = std::make_unique<Waiting>(Waiting{.socket = socket, .ends = EndsOf(socket)});
    connection->address = connection->ends.ip;
    const std::lock_guard lock(mutex);
    arrivals.push_back(std::move(connection));
    Wake();
}

void Reception::Admit(Waiting& connection, List& waiting)
{
    // Those that wait to be admitted are not counted, so that a burst of them sheds only as many others as it must.
    ++held;
    // Dozens of games behind one router would otherwise fill the bound with connections that only wait, and one
    // caller's silent connections would take the places of the others' kept ones. An address gets its entry only once
    // a connection of it is counted: a full server that turns callers away would keep one for each, with no end.
    const auto from = addresses.find(connection.address);
    if (from != addresses.end() && from->second.open >= bounds.connectionsPerAddress) {
        Waiting* other = PlaceToTake(waiting, &connection.address);
        if (!other) {
            Tell(from->second, fmt::format("Turned away a caller from {}, which has {} connections open already "
                                           "(server.connections_per_address)",
                                           ForLog(connection.address), from->second.open));
            return TurnAway(connection);
        }
        Shed(*other);
    }
    // Callers who send nothing would otherwise use up the descriptors, and the listener could take nobody.
    if (held > bounds.connections) {
        Waiting* other = PlaceToTake(waiting, nullptr);
        if (!other) {
            if (!std::exchange(toldFull, true))
                engine::Logger::Info(fmt::format("[Server] Turned away a caller from {}: the server holds {} "
                                                 "connections already (server.connections)",
                                                 ForLog(connection.address), bounds.connections));
            return TurnAway(connection);
        }
        Shed(*other);
    } else {
        toldFull = false;
    }
    ++addresses[connection.address].open;
    connection.stage = Stage::Head;
}

void Reception::TurnAway(Waiting& connection)
{
    connection.Close("503 Service Unavailable");
    // Beyond the server's bound it goes at once, not lingering: the next newcomer would take its place, and so on.
    if (held > bounds.connections) {
        CloseSocket(connection);
        connection.stage = Stage::Shed;
    }
}

Reception::Waiting* Reception::PlaceToTake(const List& waiting, const std::string* address)
{
    Waiting* lingering = nullptr;
    Waiting* silent = nullptr;
    Waiting* idle = nullptr;
    for (const auto& other : waiting) {
        if (other->stage == Stage::Shed || (address && other->address != *address))
            continue;
        if (!address && other->stage == Stage::Closing) {
            if (!lingering || other->lingerUntil < lingering->lingerUntil)
                lingering = other.get();
        } else if ((!silent || other->came < silent->came) && other->IsSilent()) {
            silent = other.get();
        } else if (!silent && (!idle || other->came < idle->came) && other->IsIdle()) {
            idle = other.get();
        }
    }
    return lingering ? lingering : silent ? silent : idle;
}

void Reception::Shed(Waiting& connection)
{
    const bool counted = connection.IsCounted();
    CloseSocket(connection);
    connection.stage = Stage::Shed;
    if (counted)
        ReleaseHolding(connection.address);
}

void Reception::CloseSocket(Waiting& connection)
{
    if (connection.socket < 0)
        return;
    // A program that the game starts holds its sockets until it has closed what it took along; closed here meanwhile,
    // this one would stay in the set, which would go on telling of a connection that is no more.
    Unwatch(connection);
    close(std::exchange(connection.socket, -1));
    if (connection.stage != Stage::Arrived)
        --held;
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
    // What has come whole is answered, by the last turn, and by the pool's queue before its threads end.
    workers->Stop();
    for (const auto& connection : arrivals)
        CloseSocket(*connection);
}

void Reception::Watch(Waiting& connection) const
{
    if (connection.socket < 0)
        return;
    epoll_event watched{.events = EPOLLIN | EPOLLONESHOT, .data = {.ptr = &connection}};
    epoll_ctl(sockets, connection.inSet ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, connection.socket, &watched);
    connection.inSet = true;
    connection.watched = true;
}

void Reception::Unwatch(Waiting& connection) const
{
    if (connection.socket >= 0 && connection.inSet)
        epoll_ctl(sockets, EPOLL_CTL_DEL, connection.socket, nullptr);
    connection.inSet = false;
    connection.watched = false;
}

std::optional<Clock::time_point> Reception::NearestHolding(const List& waiting) const
{
    std::optional<Clock::time_point> nearest;
    for (const List* list : {&waiting, &arrivals})
        for (const auto& connection : *list)
            if (const auto deadline = connection->Deadline(bounds))
                nearest = nearest ? std::min(*nearest, *deadline) : *deadline;
    return nearest;
}

void Reception::Wake() const
{
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeUp, &one, sizeof one);
}

void Reception::TakeArrivals(List& waiting, bool woken)
{
    if (woken) {
        uint64_t count;
        [[maybe_unused]] const ssize_t read = ::read(wakeUp, &count, sizeof count);
    }
    const std::lock_guard lock(mutex);
    for (auto& connection : arrivals) {
        if (connection->stage == Stage::Arrived) {
            Admit(*connection, waiting);
            Watch(*connection);
        }
        waiting.push_back(std::move(connection));
    }
    arrivals.clear();
}

bool Reception::Turn()
{
    // Served here, with no other thread to wake; a request whose serving waits long hands the reception on, and the
    // thread that then has it serves the rest.
    while (!whole.empty()) {
        std::function<void()> request = std::move(whole.front());
        whole.pop_front();
        if (!workers->RunHere(std::move(request)))
            return true;
    }
    std::optional<Clock::time_point> nearest;
    bool ends;
    {
        const std::lock_guard lock(mutex);
        ends = stopping;
        nearest = NearestHolding(waiting);
        // With no deadline, a worker would have to wake this thread for every connection that it keeps.
        if (!nearest && !bounds.patient)
            nearest = Clock::now() + bounds.keptIdleTime;
        wakesBy = nearest.value_or(Clock::time_point::max());
    }
    if (ends) {
        TakeArrivals(waiting, true);
        for (const auto& connection : waiting)
            CloseSocket(*connection);
        waiting.clear();
        return false;
    }
    std::array<epoll_event, READY_AT_ONCE> ready{};
    int count;
    while ((count = epoll_wait(sockets, ready.data(), READY_AT_ONCE, MillisecondsUntil(nearest, Clock::now()))) < 0 &&
           errno == EINTR) {
    }
    const std::span events(ready.data(), static_cast<size_t>(std::max(count, 0)));

    // A worker may have given back a connection without waking this thread, whose socket is among the ready.
    TakeArrivals(waiting, std::ranges::any_of(events, [](const epoll_event& event) { return !event.data.ptr; }));
    for (const epoll_event& event : events) {
        if (!event.data.ptr)
            continue;
        auto& connection = *static_cast<Waiting*>(event.data.ptr);
        connection.watched = false;
        connection.Receive(bounds);
    }
    const Clock::time_point now = Clock::now();
    std::erase_if(waiting, [&](std::unique_ptr<Waiting>& connection) {
        if (Settle(connection, now))
            return true;
        if (!connection->watched)
            Watch(*connection);
        return false;
    });
    return true;
}

bool Reception::Settle(std::unique_ptr<Waiting>& connection, Clock::time_point now)
{
    Waiting& waiting = *connection;
    const std::optional<Clock::time_point> deadline = waiting.Deadline(bounds);
    const bool late = deadline && *deadline <= now;
    switch (waiting.stage) {
    case Stage::Arrived:
        return false;
    case Stage::Shed:
        return true;
    case Stage::Idle:
        // A kept connection that its caller no longer uses is closed without a word.
        if (!late)
            return false;
        [[fallthrough]];
    case Stage::Gone:
        CloseSocket(waiting);
        Release(waiting.address);
        return true;
    case Stage::Closing:
        if (late)
            CloseSocket(waiting);
        return late;
    case Stage::Chunked:
        // A worker would wait for such a body, as slow as it may be, and its end is known only once it has come.
        if (bounds.patient) {
            HandOver(std::move(connection), false);
            return true;
        }
        Refuse(waiting, "411 Length Required",
               fmt::format("Cut off {}: a chunked body, where a length is wanted", ForLog(waiting.address)));
        return false;
    case Stage::Unreadable:
        Refuse(waiting, "400 Bad Request",
               fmt::format("Cut off {}: a head that is no request's line and headers", ForLog(waiting.address)));
        return false;
    case Stage::Body:
    case Stage::Counting:
        if (!waiting.IsWhole() && !late)
            return false;
        HandOver(std::move(connection), !waiting.IsWhole());
        return true;
    case Stage::Head:
        if (waiting.received.size() > MAX_HEAD_BYTES)
            Refuse(waiting, "431 Request Header Fields Too Large",
                   fmt::format("Cut off {}: a request's head above {} bytes", ForLog(waiting.address), MAX_HEAD_BYTES));
        else if (late)
            Refuse(waiting, "408 Request Timeout",
                   fmt::format("Cut off {}: no request's head within {} s", ForLog(waiting.address),
                               bounds.headTime.count()));
        return false;
    }
    return false;
}

void Reception::HandOver(std::unique_ptr<Waiting> connection, bool late)
{
    if (late) {
        const std::lock_guard lock(mutex);
        Tell(addresses[connection->address], fmt::format("Cut off {}: a body slower than {} bytes a second",
                                                         ForLog(connection->address), CallerBounds::LEAST_BODY_RATE));
    }
    // Only a chunked body, which the built-in server alone takes, is read on by its worker: with a length that is none,
    // or two of them, the worker would read the first's worth at whatever pace it came.
    const bool keeps = connection->MayKeep(bounds, late);
    // Heard of already, it is heard of no more till the worker watches it again.
    if (connection->watched)
        Unwatch(*connection);
    std::string request = connection->TakeRequest();
    // The head has been read here: the library is handed it, and reads a stand-in written over the head's end.
    const size_t headLength = connection->headLength;
    std::optional<RequestHead> head;
    size_t start = 0;
    if (connection->stage != Stage::Chunked && headLength >= STAND_IN_HEAD.size() &&
        (head = PlainHead(std::string_view(request).substr(0, headLength)))) {
        start = headLength - STAND_IN_HEAD.size();
        request.replace(start, STAND_IN_HEAD.size(), STAND_IN_HEAD);
    }
    auto stream =
        std::make_shared<Connection>(connection->socket, connection->ends, std::move(request), start,
                                     late || connection->stage != Stage::Chunked, bounds.patient, bounds.bodyGrace);
    auto done = std::shared_ptr<Waiting>(std::move(connection));
    whole.push_back([this, stream, done, keeps, head = std::move(head)]() mutable {
        const bool stays = serve(*stream, head ? &*head : nullptr, !keeps);
        // The caller may call again the moment he has his answer, from a new connection too. An answer that goes at
        // once goes with the lock held, so that his connection is back in the list, idle or closed, before a newcomer
        // of his address can be: else the newcomer would find it still busy and be turned away.
        std::unique_lock lock(mutex);
        bool sent = stream->FlushAtOnce();
        if (!sent) {
            lock.unlock();
            sent = stream->Flush();
            lock.lock();
        }
        if (sent && stays)
            done->KeepFor(bounds);
        else
            AnsweredHolding(*done);
        Waiting& back = *arrivals.emplace_back(std::make_unique<Waiting>(std::move(*done)));
        Watch(back);
        // Kept with nothing of its next request yet, it waits on its socket: the reception's thread hears when that
        // comes, and reckons with its deadline at its next wake, unless that is later.
        const std::optional<Clock::time_point> deadline = back.Deadline(bounds);
        if (back.stage != Stage::Idle || !deadline || *deadline < wakesBy)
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
    const std::lock_guard lock(mutex);
    AnsweredHolding(connection, status);
}

void Reception::AnsweredHolding(Waiting& connection, std::string_view status)
{
    // A caller has his place back once he has his answer, whether he closes his side or not.
    if (connection.IsCounted())
        ReleaseHolding(connection.address);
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
    ReleaseHolding(address);
}

void Reception::ReleaseHolding(const std::string& address)
{
    const auto from = addresses.find(address);
    if (from != addresses.end() && --from->second.open == 0)
        addresses.erase(from);
}

} // namespace backend
