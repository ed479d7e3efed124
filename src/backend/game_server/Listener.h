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

/// One run of the server, from start to stop: HTTP, signatures and injected faults around the `Service`.
class Listener {
public:
    Listener(const GameServerSettings& settings, Faults& faults);
    ~Listener();

    int Port() const { return port; }

private:
    /// `body` is empty, and not merely "", when it was too large or could not be read.
    void Serve(const httplib::Request& request, const std::optional<std::string>& body, httplib::Response& response);
    /// The one kind of request that brings a multipart form: a picture for a network's upload host.
    void ServeUpload(const httplib::Request& request, const httplib::ContentReader& read, httplib::Response& response);
    Page AnswerSigned(const httplib::Request& request, const std::optional<std::string>& body);
    Page AnswerVideoAd(const httplib::Request& request, const std::optional<std::string>& body);
    void Delay(double seconds, httplib::Response& response);

    const GameServerSettings& settings;
    Faults& faults;
    Service service;
    std::unique_ptr<HttpServer> http;
    int port = 0;

    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::thread thread;
};

} // namespace backend
