#include "engine/web/WebClient.h"

#include "engine/async/Worker.h"
#include "engine/base/Files.h"
#include "engine/device/Folders.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebTransport.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

struct Flight {
    uint64_t id;
    WebRequest::Pointer request;
    double sentAt;
    bool toBuiltInServer;
    std::optional<WebAnswer> answer; ///< Has arrived, but may not be due yet.
    double dueAt = 0;
};

/// Each moves to the end when its answer arrives, so those with an answer are in the order of arrival.
std::vector<Flight> flights;
uint64_t lastId = 0;
std::string builtInOrigin;

WebTransport& Transport()
{
    static WebTransport transport;
    return transport;
}

bool GoesToBuiltInServer(const std::string& url)
{
    return !builtInOrigin.empty() && (url == builtInOrigin || url.starts_with(builtInOrigin + '/'));
}

WebAnswer ReadShippedFile(const std::optional<std::filesystem::path>& file)
{
    if (auto bytes = file ? Files::TryRead(*file) : std::nullopt)
        return {.outcome = WebOutcome::Success, .status = 200, .body = std::move(*bytes)};
    return {.outcome = WebOutcome::ErrorStatus, .status = 404, .error = "No such file is shipped"};
}

void NoteArrival(uint64_t id, WebAnswer answer)
{
    const auto flight = std::ranges::find(flights, id, &Flight::id);
    if (flight == flights.end())
        return;
    if (const std::string* late = answer.headers.Find(WebClient::LATE_HEADER); late && flight->toBuiltInServer)
        flight->dueAt = flight->sentAt + std::strtod(late->c_str(), nullptr);
    flight->answer = std::move(answer);
    std::rotate(flight, flight + 1, flights.end());
}

/// How the flight ends if its time has come.
std::optional<WebAnswer> TakeEnding(Flight& flight, double now)
{
    const int timeout = flight.request->Timeout();
    const double deadline = timeout > 0 ? flight.sentAt + timeout : std::numeric_limits<double>::infinity();
    if (flight.answer && flight.dueAt <= std::min(now, deadline))
        return std::move(flight.answer);
    if (now < deadline)
        return std::nullopt;
    Transport().Abort(flight.id);
    return WebAnswer::Failure("Request timeout");
}

void WaitForBuiltInServer()
{
    if (!flights.empty())
        Transport().WaitForQueued();
}

void AbandonAll()
{
    WaitForBuiltInServer();
    for (const Flight& flight : std::exchange(flights, {}))
        Transport().Abort(flight.id);
}

// Waiting before the clock moves on lets the server see the time at which a request was sent.
const FrameHook HOLD_CLOCK(Phase::BetweenFrames, WaitForBuiltInServer);
const FrameHook AT_SHUTDOWN(Phase::Shutdown, AbandonAll);

} // namespace

const FrameHook WebClient::EACH_FRAME(Phase::Requests, EndDueRequests);

void WebClient::SetBuiltInServer(std::string origin)
{
    builtInOrigin = std::move(origin);
}

void WebClient::Start(std::shared_ptr<WebRequest> request)
{
    const WebQuestion& question = request->Question();
    const uint64_t id = ++lastId;
    const bool builtIn = GoesToBuiltInServer(question.url);
    flights.push_back({.id = id, .request = request, .sentAt = Time::Real(), .toBuiltInServer = builtIn});

    if (question.method == WebMethod::Get && question.url.starts_with(SHIPPED_PREFIX)) {
        const auto answer = std::make_shared<WebAnswer>();
        const auto file = Folders::FindContent("shipped/" + question.url.substr(SHIPPED_PREFIX.size()));
        const auto read = [answer, file] { *answer = ReadShippedFile(file); };
        Workers::Submit(read, [id, answer] { NoteArrival(id, std::move(*answer)); });
    } else {
        Transport().Start(id, question, builtIn && Time::IsFixedStep());
    }
}

void WebClient::Drop(const WebRequest& request)
{
    const auto flight =
        std::ranges::find_if(flights, [&](const Flight& each) { return each.request.get() == &request; });
    if (flight == flights.end())
        return;
    // With a fixed step it must not depend on a race whether the server saw a cancelled request.
    WaitForBuiltInServer();
    Transport().Abort(flight->id);
    flights.erase(flight);
}

void WebClient::EndDueRequests()
{
    if (flights.empty())
        return;
    WaitForBuiltInServer();
    for (auto& [id, answer] : Transport().TakeArrivals())
        NoteArrival(id, std::move(answer));

    // Whoever waits resumes inside Finish and may send or cancel, so the list is settled first.
    std::vector<std::pair<WebRequest::Pointer, WebAnswer>> ended;
    const double now = Time::Real();
    for (Flight& flight : flights) {
        if (auto ending = TakeEnding(flight, now))
            ended.emplace_back(std::move(flight.request), std::move(*ending));
    }
    std::erase_if(flights, [](const Flight& flight) { return !flight.request; });
    for (auto& [request, answer] : ended)
        request->Finish(std::move(answer));
}

} // namespace engine
