/*
 * Drives all transfers on one thread and exchanges orders and answers with other threads through
 * lists under `mutex`. Start and Abort leave an order and wake the thread; Run takes the orders,
 * lets libcurl work, stores finished answers for TakeArrivals and sleeps when nothing has ended.
 * `queuedCount` covers queued transfers that wait as well as the one that runs.
 */
#include "engine/web/WebTransport.h"

#include "engine/web/WebTransfer.h"

#include <curl/curl.h>

#include <algorithm>

namespace engine {
namespace {

/// The longest sleep; sockets, libcurl's own timers and new orders all end it sooner.
constexpr int IDLE_MILLISECONDS = 60'000;

CURLM* OpenCurl()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = curl_multi_init();
    if (!multi)
        throw std::bad_alloc();
    return multi;
}

} // namespace

// `thread` is the last member, so everything that Run touches exists before it starts.
WebTransport::WebTransport() : multi(OpenCurl()), thread([this] { Run(); }) {}

WebTransport::~WebTransport()
{
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    curl_multi_wakeup(multi);
    thread.join();
    // With the thread joined, `running` may be touched here. Transfers that are left end without
    // an arrival, and their handles must leave the multi handle before it is cleaned up.
    for (const auto& transfer : running)
        curl_multi_remove_handle(multi, transfer->Handle());
    curl_multi_cleanup(multi);
}

void WebTransport::Start(uint64_t id, WebQuestion question, bool queued)
{
    const std::lock_guard lock(mutex);
    waiting.push_back(std::make_unique<WebTransfer>(id, std::move(question), queued));
    queuedCount += queued;
    curl_multi_wakeup(multi);
}

void WebTransport::Abort(uint64_t id)
{
    const std::lock_guard lock(mutex);
    aborted.push_back(id);
    curl_multi_wakeup(multi);
}

void WebTransport::WaitForQueued()
{
    std::unique_lock lock(mutex);
    // CollectFinished stores an answer before Retire lowers the count, so after this wait
    // TakeArrivals has the answers of the queued transfers that finished.
    queueShrank.wait(lock, [this] { return queuedCount == 0; });
}

std::vector<WebTransport::Arrival> WebTransport::TakeArrivals()
{
    const std::lock_guard lock(mutex);
    return std::exchange(arrivals, {});
}

void WebTransport::Run()
{
    while (TakeOrders()) {
        int active = 0;
        curl_multi_perform(multi, &active);
        const size_t before = running.size();
        CollectFinished();
        // The end of a transfer may let the next queued one start.
        if (running.size() == before)
            curl_multi_poll(multi, nullptr, 0, IDLE_MILLISECONDS, nullptr);
    }
}

bool WebTransport::TakeOrders()
{
    std::unique_lock lock(mutex);
    const std::vector<uint64_t> unwanted = std::exchange(aborted, {});
    for (auto& transfer : waiting) {
        // Checked anew for each transfer, so when A and B both wait, A starts and B then sees it
        // running. An unwanted transfer is let through regardless, so that Retire below finds it
        // in `running`; it is gone again before libcurl works on it.
        const bool mustWait = transfer->IsQueued() && std::ranges::any_of(running, &WebTransfer::IsQueued);
        if (mustWait && std::ranges::count(unwanted, transfer->Id()) == 0)
            continue;
        curl_multi_add_handle(multi, transfer->Handle());
        running.push_back(std::move(transfer));
    }
    std::erase(waiting, nullptr);
    const bool goOn = !stopping;
    // Retire locks the same mutex, which is not recursive.
    lock.unlock();

    for (const uint64_t id : unwanted)
        Retire(id);
    // The retired transfer may have held back a queued one in the loop above; this ends the next
    // sleep at once, so that another pass can start it.
    if (!unwanted.empty())
        curl_multi_wakeup(multi);
    return goOn;
}

void WebTransport::CollectFinished()
{
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        WebTransfer& transfer = **std::ranges::find(running, message->easy_handle, &WebTransfer::Handle);
        {
            const std::lock_guard lock(mutex);
            // The result is read before Retire, because removing the handle invalidates `message`.
            arrivals.push_back({transfer.Id(), transfer.Finish(message->data.result)});
        }
        Retire(transfer.Id());
    }
}

void WebTransport::Retire(uint64_t id)
{
    const auto transfer = std::ranges::find(running, id, &WebTransfer::Id);
    // An aborted transfer may have ended already, and then there is nothing left to count down.
    if (transfer == running.end())
        return;
    const bool queued = (*transfer)->IsQueued();
    curl_multi_remove_handle(multi, (*transfer)->Handle());
    running.erase(transfer);

    const std::lock_guard lock(mutex);
    queuedCount -= queued;
    queueShrank.notify_all();
}

} // namespace engine
