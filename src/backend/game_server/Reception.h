#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace httplib {
class Stream;
struct Request;
} // namespace httplib

namespace backend {

class WorkerPool;

/// How much of the server one caller may take before he is turned away or cut off.
struct CallerBounds {
    /// A request's line and headers come within this time of the connection, or it is answered 408.
    std::chrono::seconds headTime{10};
    /// A body may take this long, and on top of it as many seconds as it has brought `LEAST_BODY_RATE`s of bytes.
    std::chrono::seconds bodyGrace{10};
    /// Bytes a second. Well below a slow phone network's, so that a screenshot gets through whatever its size.
    static constexpr double LEAST_BODY_RATE = 2048;
    /// A connection that has had its answer stays open for the caller's next request, with its head's time anew. One
    /// that has sent nothing of it within this time is closed without a word, as is one that has had so many answers.
    std::chrono::seconds keptIdleTime{5};
    static constexpr size_t KEPT_REQUESTS = 1000;

    /// Connections open at once from one address. One more takes the place of the address's connection that has sent
    /// nothing for longest, else of its longest idle kept one, and is answered 503 if it has neither.
    size_t connectionsPerAddress = 1;
    /// Sockets held at once for all callers, answered ones that linger included: kept below the descriptors that the
    /// process may open, so that the listener can always take a newcomer, who then takes the place of a lingering
    /// connection, else of the one that has sent nothing for longest, else of the longest idle kept one.
    size_t connections = 1024;
    /// The longest body that a request brings along before a worker takes it; a longer one is only counted as it
    /// comes, and its request answered without it.
    size_t heldBodyBytes = 1 << 20;
    /// The built-in server's only caller is the game in the same process, whose threads may stand still: nothing
    /// is cut off for being slow, and a chunked body is read by the worker, where other servers refuse it.
    bool patient = false;
};

/// A `Content-Length` of digits alone, and too few of them to overflow.
bool IsPlainLength(std::string_view value);

/// A request's line and headers as the reception has read them. The library then reads `STAND_IN_HEAD` in their place
/// and is handed these (`TakeHead`), rather than reading the head again a byte at a time.
struct RequestHead {
    std::string method;
    std::string target;
    std::string version;
    /// Names and values as the library reads them, in the order in which they came.
    std::vector<std::pair<std::string, std::string>> headers;
};

/// What the library reads of a request whose head it is handed.
inline constexpr std::string_view STAND_IN_HEAD = "GET / HTTP/1.1\r\n\r\n";

/// The head, a request's line and headers that the reception has found readable, when each of its lines is of a plain
/// kind that the library reads as it stands; else none, and the library reads the head itself.
std::optional<RequestHead> PlainHead(std::string_view head);

/// Puts the head into the library's request, which has read `STAND_IN_HEAD`, beside the headers of the connection's
/// ends that the library adds itself. True when the caller asks to close the connection after his answer.
bool TakeHead(RequestHead head, httplib::Request& request);

/// Where connections wait, on one thread at a time, until their request has come whole: a caller who is slow to send
/// holds no worker, and so none of the others waits for him. The request is then served from what has come, on that
/// same thread while its serving waits on nothing slow; one that does wait hands the reception to another thread.
class Reception {
public:
    /// Answers one request from the stream, on a worker's thread; `last` when the connection closes after it, else
    /// the answer tells whether the caller asked to close. True if the connection stays open for his next request.
    /// With a `head`, the stream begins with `STAND_IN_HEAD` in its place.
    using Serve = std::function<bool(httplib::Stream& connection, RequestHead* head, bool last)>;

    /// Of the `workerCount` workers, `workingAtOnce` take requests at once while none of them waits on something slow.
    Reception(const CallerBounds& bounds, size_t workerCount, size_t workingAtOnce, Serve serve);
    ~Reception();
    Reception(const Reception&) = delete;
    Reception& operator=(const Reception&) = delete;

    /// Takes over an accepted socket, and closes it in the end. Called by the thread that accepts.
    void Admit(int socket);
    /// Drops the connections whose requests are still coming, and returns once the workers have answered theirs.
    void Stop();

private:
    enum class Stage;
    struct Waiting;
    struct FromAddress {
        size_t open = 0;
        bool told = false; ///< The log has heard of one of its connections being turned away or cut off.
    };
    using List = std::vector<std::unique_ptr<Waiting>>;

    /// One turn of the reception, on the pool's thread that leads: serves what has come whole, waits for the sockets
    /// and settles each connection. False once the reception has stopped.
    bool Turn();
    /// `woken`: the wake-up event has fired, and is read.
    void TakeArrivals(List& waiting, bool woken);
    /// Counts a new connection among its address's, in the place of another if the address or the server has no other
    /// left (see `CallerBounds`), or turns it away.
    void Admit(Waiting& connection, List& waiting);
    /// The connection whose place a newcomer takes where there is none left: of those of the address, or of all when
    /// it is null, the one that has sent nothing for longest, else the longest idle kept one; of all, an answered one
    /// that lingers goes before either. Null when there is none of those.
    static Waiting* PlaceToTake(const List& waiting, const std::string* address);
    /// Closes the connection for a newcomer, who has its place.
    void Shed(Waiting& connection);
    /// Answers a newcomer 503, for whom there is no place.
    void TurnAway(Waiting& connection);
    /// True once the connection is done with here: come whole, answered or closed.
    bool Settle(std::unique_ptr<Waiting>& connection, std::chrono::steady_clock::time_point now);
    /// `late`: the body has taken too long, and the request is answered from what has come of it. Served at the start
    /// of the next turn.
    void HandOver(std::unique_ptr<Waiting> connection, bool late);
    /// Answers a request that never came whole with the status, and closes its connection.
    void Refuse(Waiting& connection, std::string_view status, const std::string& why);
    /// The log hears of the first caller of an address that is turned away or cut off, until it has no connection.
    static void Tell(FromAddress& from, const std::string& what);
    /// Sends the status line, if any, and ends what the server sends.
    void Answered(Waiting& connection, std::string_view status = {});
    /// As `Answered`, with the lock held.
    void AnsweredHolding(Waiting& connection, std::string_view status = {});
    void Release(const std::string& address);
    /// As `Release`, with the lock held.
    void ReleaseHolding(const std::string& address);
    /// Closes the socket, which gives the server a place for another.
    void CloseSocket(Waiting& connection);
    /// Has the reception's thread hear once of what the caller sends next on the connection; it is watched again after
    /// each time, and `Unwatch`ed, or heard of already, while a worker has it.
    void Watch(Waiting& connection) const;
    void Unwatch(Waiting& connection) const;
    /// The nearest of the connections' deadlines, of those that workers have given back too, with the lock held.
    std::optional<std::chrono::steady_clock::time_point> NearestHolding(const List& waiting) const;
    void Wake() const;

    const CallerBounds bounds;
    const Serve serve;
    const int wakeUp;  ///< An event that breaks the wait for sockets.
    const int sockets; ///< The epoll set of the connections that the reception's thread waits on, and of `wakeUp`.
    std::unique_ptr<WorkerPool> workers;

    std::mutex mutex;
    std::map<std::string, FromAddress> addresses;
    std::atomic<size_t> held = 0; ///< Sockets admitted and not yet closed.
    bool toldFull = false;        ///< The log has heard of a caller turned away since the server was last full.
    /// New connections, and those that workers have answered or given back for their next request.
    List arrivals;
    /// When the reception's thread wakes next of itself. A worker that gives back a kept connection whose deadline is
    /// later, and of whose next request nothing has come, need not wake it: the socket is watched, and its deadline
    /// is reckoned with at the next wake.
    std::chrono::steady_clock::time_point wakesBy = std::chrono::steady_clock::time_point::min();
    bool stopping = false;
    bool stopped = false;
    /// Only the thread that has the reception touches these.
    List waiting;
    std::deque<std::function<void()>> whole; ///< The requests that have come whole, each to be served.
};

} // namespace backend
