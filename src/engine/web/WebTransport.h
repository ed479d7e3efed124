#pragma once

#include "engine/web/WebMessage.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WebTransfer;

/// Runs transfers on a thread of its own, so that no look-up or handshake costs a frame. It knows no clock.
class WebTransport {
public:
    struct Arrival {
        uint64_t id;
        WebAnswer answer;
    };

    WebTransport();
    ~WebTransport();

    /// `queued` transfers run one after the other, so that their server sees them in the same order on every run.
    void Start(uint64_t id, WebQuestion question, bool queued);
    /// Breaks a transfer off. Its answer may have arrived already.
    void Abort(uint64_t id);
    /// Blocks until every queued transfer has ended.
    void WaitForQueued();
    std::vector<Arrival> TakeArrivals();

private:
    void Run();
    bool TakeOrders();
    void CollectFinished();
    void Retire(uint64_t id);

    void* multi;
    std::vector<std::unique_ptr<WebTransfer>> running; ///< Only the transport's thread touches these.

    std::mutex mutex;
    std::condition_variable queueShrank;
    std::vector<std::unique_ptr<WebTransfer>> waiting;
    std::vector<uint64_t> aborted;
    std::vector<Arrival> arrivals;
    int queuedCount = 0;
    bool stopping = false;

    std::thread thread;
};

} // namespace engine
