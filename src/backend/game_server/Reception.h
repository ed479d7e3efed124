#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Stream;
class ThreadPool;
} // namespace httplib

namespace backend {

/// How much of the server one caller may take before he is turned away or cut off.
struct CallerBounds {
    /// A request's line and headers come within this time of the connection, or it is answered 408.
    static constexpr std::chrono::seconds HEAD_TIME{10};
    /// A body may take this long, and on top of it as many seconds as it has brought `LEAST_BODY_RATE`s of bytes.
    static constexpr std::chrono::seconds BODY_GRACE{10};
    /// Bytes a second. Well below a slow phone network's, so that a screenshot gets through whatever its size.
    static constexpr double LEAST_BODY_RATE = 2048;

    /// Connections open at once from one address; one more is answered 503.
    size_t connectionsPerAddress = 1;
    /// The longest body that a request brings along before a worker takes it; a longer one is read by the worker.
    size_t heldBodyBytes = 1 << 20;
    /// The built-in server's only caller is the game in the same process, whose threads may stand still: nothing
    /// is cut off for being slow.
    bool patient = false;
};

/// Where connections wait, all on one thread, until their request has come whole: a caller who is slow to send holds
/// no worker, and so none of the others waits for him. A worker then serves the request from what has come.
class Reception {
public:
    /// Answers one request from the stream, on a worker's thread.
    using Serve = std::function<void(httplib::Stream& connection)>;

    Reception(const CallerBounds& bounds, size_t workerCount, Serve serve);
    ~Reception();
    Reception(const Reception&) = delete;
    Reception& operator=(const Reception&) = delete;

    /// Takes over an accepted socket, and closes it in the end. Called by the thread that accepts.
    void Admit(int socket);
    /// Drops the connections whose requests are still coming, and returns once the workers have answered theirs.
    void Stop();

private:
    struct Waiting;
    struct FromAddress {
        size_t open = 0;
        bool told = false; ///< The log has heard of one of its connections being turned away or cut off.
    };

    void Run();
    void TakeArrivals(std::vector<std::unique_ptr<Waiting>>& waiting);
    /// True once the connection is done with here: handed to a worker, answered or closed.
    bool Settle(std::unique_ptr<Waiting>& connection, std::chrono::steady_clock::time_point now);
    /// `late`: the body has taken too long, and the request is answered from what has come of it.
    void HandOver(std::unique_ptr<Waiting> connection, bool late);
    /// Answers a request that never came whole with the status, and closes its connection.
    void Refuse(Waiting& connection, std::string_view status, const std::string& why);
    /// The log hears of the first caller of an address that is turned away or cut off, until it has no connection.
    static void Tell(FromAddress& from, const std::string& what);
    /// Sends the status line, if any, and ends what the server sends.
    void Answered(Waiting& connection, std::string_view status = {});
    void Release(const std::string& address);
    void Wake() const;

    const CallerBounds bounds;
    const Serve serve;
    const int wakeUp; ///< An event that breaks the wait for sockets.
    std::unique_ptr<httplib::ThreadPool> workers;

    std::mutex mutex;
    std::map<std::string, FromAddress> addresses;
    /// New connections, and those that workers have answered.
    std::vector<std::unique_ptr<Waiting>> arrivals;
    bool stopping = false;
    bool stopped = false;
    std::thread thread;
};

} // namespace backend
