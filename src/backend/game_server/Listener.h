#pragma once

#include "backend/game_server/GameServer.h"
#include "backend/game_server/Service.h"

#include <condition_variable>
#include <thread>

namespace httplib {
class Server;
class ContentReader;
struct Request;
struct Response;
} // namespace httplib

namespace backend {

class HttpServer;

/// The server's listening socket, which holds its port for the server's whole life. A change of the options hands it
/// from one `Listener` to the next without closing it, and a stop only shuts it: no other socket can take the port in
/// between, and a caller who comes while the listeners change waits and is answered by the next.
class ListeningPort {
public:
    /// Bound and not yet listening; throws when the address or the port cannot be had.
    ListeningPort(const std::string& address, int port);
    ~ListeningPort();
    ListeningPort(const ListeningPort&) = delete;
    ListeningPort& operator=(const ListeningPort&) = delete;

    int Socket() const { return socket; }
    int Number() const { return number; }

    /// Takes callers from here on, also after `Refuse`; throws when it cannot.
    void Listen();
    /// Refuses callers from here on, and keeps the port.
    void Refuse();

private:
    std::string address;
    int socket = -1;
    int number = 0;
    bool listening = false;
};

/// One run of the server, from start to stop: HTTP, signatures and injected faults around the `Service`.
class Listener {
public:
    /// Listens on the port until its end, and leaves it open.
    Listener(const GameServerSettings& settings, Faults& faults, ListeningPort& port);
    ~Listener();

private:
    /// `body` is empty, and not merely "", when it was too large or could not be read.
    void Serve(const httplib::Request& request, const std::optional<std::string>& body, httplib::Response& response);
    /// The one kind of request that brings a multipart form: a picture for a network's upload host.
    void ServeUpload(const httplib::Request& request, const httplib::ContentReader& read, httplib::Response& response);
    /// `signature` is the request's, as `SignatureOf` reads it.
    Page AnswerSigned(const httplib::Request& request, const std::string& signature,
                      const std::optional<std::string>& body);
    Page AnswerVideoAd(const httplib::Request& request, const std::optional<std::string>& body);
    void Delay(double seconds, httplib::Response& response);

    const GameServerSettings& settings;
    Faults& faults;
    Service service;
    std::unique_ptr<HttpServer> http;

    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::thread thread;
};

} // namespace backend
