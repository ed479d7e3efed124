#include "backend/game_server/Listener.h"

#include "backend/game_server/LogLine.h"
#include "backend/game_server/Reception.h"
#include "backend/game_server/WorkerPool.h"
#include "backend/video_ads/VideoAds.h"
#include "engine/base/Digest.h"
#include "engine/base/Logger.h"
#include "engine/web/WebClient.h"

#include <fmt/format.h>
#include <httplib.h>

#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace backend {
namespace {

using engine::WebForm;

constexpr const char* SIGNATURE_HEADER = "X-SIGNATURE";
constexpr const char* JSON_TYPE = "application/json; charset=utf-8";
constexpr const char* ANY_PATH = R"([\s\S]*)"; ///< A dot would not match an escaped line break.
constexpr int HTTP_METHOD_NOT_ALLOWED = 405;
constexpr size_t SIGNATURE_DIGITS = 128;
constexpr size_t MAX_BODY_BYTES = 1 << 20;
/// Requests come to a worker whole. Those beside the one at work take the next requests while others wait long: on a
/// caller slow to take his answer, or on a password's stretch.
constexpr size_t THREAD_COUNT = 64;
/// The built-in server's one caller sends a few requests at a time, which it answers one by one anyway; each idle
/// worker would keep some 40 kB of the game's memory.
constexpr size_t BUILT_IN_THREAD_COUNT = 8;
/// Nearly all of a request's work is done under the service's one lock, and what is not is short: a second worker
/// taking requests beside it would mostly sleep on that lock and be woken, which costs more than it gains. The others
/// take requests only while one waits on something slow (a caller slow to take his answer, a password's stretch).
constexpr size_t WORKING_AT_ONCE = 1;
constexpr int HTTP_BAD_REQUEST = 400;

/// A length of no digits, a sign, or more digits than any body we take would be read by the library as a huge one,
/// which holds the connection until it times out without an answer.
bool HasReadableLength(const httplib::Request& request)
{
    if (!request.has_header("Content-Length"))
        return true;
    return IsPlainLength(request.get_header_value("Content-Length"));
}

/// The library would read the body of a request that has no handler into memory, however long it is.
httplib::Server::HandlerResponse RefuseOtherMethods(const httplib::Request& request, httplib::Response& response)
{
    if (!HasReadableLength(request)) {
        response.status = HTTP_BAD_REQUEST;
        response.set_content("The Content-Length is no length.\n", "text/plain; charset=utf-8");
        return httplib::Server::HandlerResponse::Handled;
    }
    if (request.method == "GET" || request.method == "HEAD" || request.method == "POST")
        return httplib::Server::HandlerResponse::Unhandled;
    if (request.method == "PUT" && VideoAds::Serves(request.path))
        return httplib::Server::HandlerResponse::Unhandled;
    response.status = HTTP_METHOD_NOT_ALLOWED;
    response.set_header("Allow", "GET, HEAD, POST");
    return httplib::Server::HandlerResponse::Handled;
}

/// An oversized body is still read to its end, since a client that is cut off while it sends never sees the refusal;
/// one with its length is taken before the request comes here (see `CallerBounds`), and a slow one ends early.
std::optional<std::string> ReadBody(const httplib::Request& request, const httplib::ContentReader& read)
{
    std::string body;
    size_t total = 0;
    const bool whole = !request.is_multipart_form_data() && read([&](const char* data, size_t size) {
        total += size;
        if (total <= MAX_BODY_BYTES)
            body.append(data, size);
        return total <= 16 * MAX_BODY_BYTES;
    });
    return whole && total <= MAX_BODY_BYTES ? std::optional(std::move(body)) : std::nullopt;
}

/// The parts of a multipart form, each as a field of its name; a file part holds the file's bytes. Null when the body
/// is too long or no multipart form.
std::optional<WebForm> ReadUpload(const httplib::Request& request, const httplib::ContentReader& read)
{
    if (!request.is_multipart_form_data())
        return std::nullopt;
    std::vector<std::pair<std::string, std::string>> parts;
    size_t total = 0;
    const bool whole = read(
        [&](const httplib::MultipartFormData& part) {
            parts.emplace_back(part.name, "");
            return true;
        },
        [&](const char* data, size_t size) {
            total += size;
            if (parts.empty() || total > MAX_BODY_BYTES)
                return false;
            parts.back().second.append(data, size);
            return true;
        });
    if (!whole)
        return std::nullopt;
    WebForm form = WebForm::Decode(
        request.target.find('?') == std::string::npos ? "" : request.target.substr(request.target.find('?') + 1));
    for (auto& [name, value] : parts)
        form.Add(std::move(name), std::move(value));
    return form;
}

std::string OriginOf(const httplib::Request& request)
{
    return "http://" + request.get_header_value("Host");
}

/// Anything but a digest counts as empty. The answer's signature covers this text, so a caller without the key
/// could otherwise have the server sign a form of his choice.
std::string SignatureOf(const httplib::Request& request)
{
    const std::string text = request.get_header_value(SIGNATURE_HEADER);
    return text.size() == SIGNATURE_DIGITS && text.find_first_not_of("0123456789abcdef") == text.npos ? text : "";
}

std::string QueryOf(const httplib::Request& request)
{
    const size_t mark = request.target.find('?');
    return mark == std::string::npos ? "" : request.target.substr(mark + 1);
}

WebForm FieldsOf(const httplib::Request& request, const std::optional<std::string>& body)
{
    // The video-ad service's bodies are JSON, and a report's body is its token.
    if (VideoAds::Serves(request.path))
        return WebForm::Decode(QueryOf(request));
    return WebForm::Decode(QueryOf(request) + '&' + body.value_or(""));
}

bool IsSecret(std::string name)
{
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return std::ranges::any_of(
        std::array{"token", "password", "device", "key", "secret", "otp", "sig", "auth", "receipt"},
        [&](const char* word) { return name.find(word) != name.npos; });
}

/// A path of the video-ad service ends in the receipt, which is as good as a token.
std::string LoggedPath(const std::string& path)
{
    if (!VideoAds::Serves(path))
        return ForLog(path);
    const size_t receipt = path.find('/', VideoAds::PREFIX.size() + 1);
    return ForLog(receipt == path.npos || receipt + 1 == path.size() ? path : path.substr(0, receipt + 1) + "***");
}

void LogRequest(const httplib::Request& request, const WebForm& form)
{
    std::string line = fmt::format("[Server] {} {}", ForLog(request.method), LoggedPath(request.path));
    for (const auto& [name, value] : form.Entries())
        // A page's signed parameters may hold its session key among them.
        line += fmt::format(
            " {}={}", ForLog(name),
            (IsSecret(name) || value.find("session_key=") != value.npos) && !value.empty() ? "***" : ForLog(value));
    engine::Logger::Info(line);
}

std::optional<Page> StandInFor(const Fault& fault)
{
    switch (fault.kind) {
    case Fault::Kind::Status:
        return Page{fault.body, JSON_TYPE, fault.code};
    case Fault::Kind::Refuse:
        return Page{Service::TextOf(Refusal(static_cast<ErrorCode>(fault.code), "a fault")), JSON_TYPE};
    case Fault::Kind::Answer:
        return Page{fault.body, JSON_TYPE};
    default:
        return std::nullopt;
    }
}

/// Like the library's own, but an answer of some 50 kB is moved, not copied.
void SetContent(Page page, httplib::Response& response)
{
    response.set_content("", 0, page.contentType);
    response.body = std::move(page.body);
}

void SendHalfOf(const Page& page, httplib::Response& response)
{
    response.set_content_provider(page.body.size() + 1, page.contentType,
                                  [body = page.body](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

int PortOf(const sockaddr& address)
{
    return ntohs(address.sa_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                                               : reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

/// Without SO_REUSEPORT, so that a second server cannot share the port unnoticed; with SO_REUSEADDR, so that the
/// connections of a server that has just ended do not hold the port from the next.
void ReuseAddress(int socket, bool reuse)
{
    const int value = reuse ? 1 : 0;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &value, sizeof value);
}

/// A socket bound to the address, not yet listening; -1 if it cannot be.
int BoundSocket(const addrinfo& option, const sockaddr* address, socklen_t size)
{
    const int socket =
        ::socket(option.ai_family, option.ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, option.ai_protocol);
    if (socket < 0)
        return -1;
    ReuseAddress(socket, true);
    // A listener on "::" takes IPv4 callers too, as ::ffff:a.b.c.d.
    const int no = 0;
    if (option.ai_family == AF_INET6)
        setsockopt(socket, IPPROTO_IPV6, IPV6_V6ONLY, &no, sizeof no);
    if (bind(socket, address, size) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

/// A socket bound to the address by the port's number. The kernel keeps a port through a shutdown only for a socket
/// that asked for it by number: one that was given a free port for port 0 gives it up on a stop, to the next program
/// that wants one. So a free port is found by one socket and asked for by number by a second one, before the first
/// closes: both may hold it at once, neither listening, and nothing else can take it in between.
int SocketOnItsNumber(const addrinfo& option)
{
    const int found = BoundSocket(option, option.ai_addr, option.ai_addrlen);
    if (found < 0 || PortOf(*option.ai_addr) != 0)
        return found;
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    getsockname(found, reinterpret_cast<sockaddr*>(&bound), &size);
    const int kept = BoundSocket(option, reinterpret_cast<const sockaddr*>(&bound), size);
    close(found);
    return kept;
}

} // namespace

ListeningPort::ListeningPort(const std::string& address, int port) : address(address)
{
    addrinfo wanted{.ai_flags = AI_PASSIVE, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &wanted, &found) == 0) {
        for (const addrinfo* option = found; option && socket < 0; option = option->ai_next)
            socket = SocketOnItsNumber(*option);
        freeaddrinfo(found);
    }
    if (socket < 0)
        throw std::runtime_error(fmt::format("The game server cannot listen on {}, port {}", address, port));
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &size);
    number = PortOf(reinterpret_cast<const sockaddr&>(bound));
}

ListeningPort::~ListeningPort()
{
    close(socket);
}

void ListeningPort::Listen()
{
    if (listening)
        return;
    ReuseAddress(socket, true);
    // With a short backlog, a burst of clients would wait a second for their retries.
    if (::listen(socket, SOMAXCONN) != 0)
        throw std::runtime_error(fmt::format("The game server cannot listen on {}, port {}", address, number));
    listening = true;
}

void ListeningPort::Refuse()
{
    if (!listening)
        return;
    // The socket stops listening, refuses callers, and resets those who were still waiting to be taken, as a closed
    // one would; since it was bound by number it keeps the port, and can listen again. Without SO_REUSEADDR while it
    // does not listen, no other socket can bind the port beside it, not even one that asks for reuse too.
    shutdown(socket, SHUT_RD);
    ReuseAddress(socket, false);
    listening = false;
}

/// The library's routing, for connections that this server listens for itself: a `Reception` takes each one as it
/// comes, and has a worker serve its request once it has come whole.
class HttpServer : public httplib::Server {
public:
    /// Takes callers from `listening`, which stays open after it.
    HttpServer(const CallerBounds& bounds, size_t workerCount, int listening)
        : reception(bounds, workerCount, WORKING_AT_ONCE,
                    [this](httplib::Stream& connection, RequestHead* head, bool last) {
                        // A kept connection waits for its next request in the reception, not on its worker. One whose
                        // head the library could not read closes after its answer: where the next one begins is in
                        // doubt. The library routes a request from a stream of ours only through this protected
                        // member, so the build takes only the version whose behaviour is known (Libraries.cmake).
                        // With a head read by the reception, the library reads a stand-in and is handed the head
                        // before it routes the request.
                        bool closed = false;
                        bool headRead = false;
                        const bool answered = process_request(connection, last, closed, [&](httplib::Request& request) {
                            headRead = true;
                            if (head)
                                closed = TakeHead(std::move(*head), request) || closed;
                        });
                        return answered && headRead && !closed && !last;
                    }),
          listening(listening),
          stopped(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
    {
        if (stopped < 0)
            throw std::runtime_error(fmt::format("The game server has no event to wait on: {}", std::strerror(errno)));
        // What the answers tell of a kept connection's bounds.
        set_keep_alive_timeout(bounds.keptIdleTime.count());
        set_keep_alive_max_count(CallerBounds::KEPT_REQUESTS);
        set_pre_routing_handler(RefuseOtherMethods);
        // The library learns the caller's address only once it has read the head: an answer to one without it is the
        // refusal of a head that it could not read, and the connection closes after it.
        set_error_handler(HandlerWithResponse([](const httplib::Request& request, httplib::Response& response) {
            if (request.remote_addr.empty())
                response.set_header("Connection", "close");
            return HandlerResponse::Unhandled;
        }));
    }

    ~HttpServer() override { close(stopped); }

    /// Takes callers until `Stop`, then answers what has come whole.
    void Run()
    {
        for (;;) {
            pollfd events[] = {{.fd = listening, .events = POLLIN, .revents = 0},
                               {.fd = stopped, .events = POLLIN, .revents = 0}};
            if (poll(events, 2, -1) < 0 && errno != EINTR)
                break;
            if (events[1].revents != 0)
                break;
            if (events[0].revents == 0)
                continue;
            const int socket = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
            if (socket >= 0)
                reception.Admit(socket);
            else if (errno == EMFILE || errno == ENFILE)
                // Only something beside the reception can have used up the reserve: wait, not spin.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        reception.Stop();
    }

    /// Also before `Run` has begun.
    void Stop() const
    {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(stopped, &one, sizeof one);
    }

private:
    Reception reception;
    const int listening;
    const int stopped; ///< An event that ends `Run`.
};

Listener::Listener(const GameServerSettings& settings, Faults& faults, ListeningPort& port)
    : settings(settings),
      faults(faults),
      service(settings.databaseFile, settings.document, settings.startsAnewIfDamaged,
              settings.builtIn ? Serving::OnePlayer : Serving::ManyPlayers, settings.newPlayersPerHour)
{
    CallerBounds callers = settings.callers;
    callers.heldBodyBytes = MAX_BODY_BYTES;
    callers.patient = settings.builtIn;
    http =
        std::make_unique<HttpServer>(callers, settings.builtIn ? BUILT_IN_THREAD_COUNT : THREAD_COUNT, port.Socket());

    http->Get(ANY_PATH,
              [this](const httplib::Request& request, httplib::Response& response) { Serve(request, "", response); });
    http->Post(ANY_PATH, [this](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& read) {
        if (service.TakesUpload(request.path))
            return ServeUpload(request, read, response);
        Serve(request, ReadBody(request, read), response);
    });
    http->Put(ANY_PATH,
              [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
                  Serve(request, ReadBody(request, read), response);
              });

    // Before the thread, which would find a socket that does not listen always ready.
    port.Listen();
    thread = std::thread([this] { http->Run(); });
}

Listener::~Listener()
{
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    stopped.notify_all();
    http->Stop();
    thread.join();
}

void Listener::Serve(const httplib::Request& request, const std::optional<std::string>& body,
                     httplib::Response& response)
{
    if (settings.logsRequests)
        LogRequest(request, FieldsOf(request, body));

    const bool posted = request.method == "POST";
    const bool isVideoAd = VideoAds::Serves(request.path);
    const bool isSigned =
        posted && !isVideoAd && !service.IsPageForm(request.path) && !service.IsUnsignedPost(request.path);
    const std::optional<Fault> fault = faults.Take(request.method, request.path);
    const auto suffers = [&](Fault::Kind kind) { return fault && fault->kind == kind; };
    // Read once for the request's check and the answer's signature: a walk of its 128 digits after a case-blind
    // look-up.
    const std::string signature = isSigned ? SignatureOf(request) : "";

    std::optional<Page> page = fault ? StandInFor(*fault) : std::nullopt;
    if (!page && isVideoAd)
        page = AnswerVideoAd(request, body);
    if (!page)
        page = isSigned
                   ? AnswerSigned(request, signature, body)
                   : service.Show(request.path, FieldsOf(request, body), posted, OriginOf(request), body.value_or(""));

    response.status = page->status;
    if (isSigned && !suffers(Fault::Kind::Unsigned)) {
        const std::string key = suffers(Fault::Kind::Missigned) ? "not " + settings.key : settings.key;
        response.set_header(SIGNATURE_HEADER, engine::Digest::Sha512({key, signature, page->body}));
    }
    if (suffers(Fault::Kind::Cut))
        SendHalfOf(*page, response);
    else
        SetContent(std::move(*page), response);
    if (fault && fault->kind == Fault::Kind::Late)
        Delay(fault->seconds, response);
}

void Listener::ServeUpload(const httplib::Request& request, const httplib::ContentReader& read,
                           httplib::Response& response)
{
    std::optional<WebForm> form = ReadUpload(request, read);
    if (settings.logsRequests)
        engine::Logger::Info(
            fmt::format("[Server] POST {} ({} fields)", ForLog(request.path), form ? form->Entries().size() : 0));
    const std::optional<Fault> fault = faults.Take(request.method, request.path);
    std::optional<Page> page = fault ? StandInFor(*fault) : std::nullopt;
    if (!page)
        page = form ? service.Show(request.path, std::move(*form), true, OriginOf(request))
                    : Page{"The upload is no multipart form, or too long.\n", "text/plain; charset=utf-8", 400};
    response.status = page->status;
    response.set_content(page->body, page->contentType);
}

Page Listener::AnswerSigned(const httplib::Request& request, const std::string& signature,
                            const std::optional<std::string>& body)
{
    const bool accepted = body && engine::Digest::SameSecret(signature, engine::Digest::Sha512({settings.key, *body}));
    if (accepted)
        return {service.Answer(request.path, WebForm::Decode(*body), request.remote_addr, OriginOf(request)),
                JSON_TYPE};
    const Refusal refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS,
                          body ? "the signature does not hold" : "the body is above 1 MiB, too slow, or multipart");
    Service::LogRefusal(request.path, refusal);
    return {Service::TextOf(refusal), JSON_TYPE};
}

Page Listener::AnswerVideoAd(const httplib::Request& request, const std::optional<std::string>& body)
{
    if (!body)
        return {"The body is too large.\n", "text/plain; charset=utf-8", 413};
    const VideoAdsRequest question{.method = request.method,
                                   .path = request.path.substr(VideoAds::PREFIX.size()),
                                   .query = QueryOf(request),
                                   .host = request.get_header_value("Host"),
                                   .authorization = request.get_header_value("Authorization"),
                                   .body = *body};
    return service.Serve(request.path, [&](Call& call) { return VideoAds::Serve(question, call); });
}

void Listener::Delay(double seconds, httplib::Response& response)
{
    if (settings.builtIn) {
        response.set_header(engine::WebClient::LATE_HEADER, fmt::to_string(seconds));
        return;
    }
    WorkerPool::WaitsLong();
    std::unique_lock lock(mutex);
    stopped.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping; });
}

} // namespace backend
