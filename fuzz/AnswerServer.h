#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

/// A web server on loopback that answers every request with the same body, so that a fuzzer can hand the game's
/// readers whatever a service might send, through the real transfer.
class AnswerServer {
public:
    AnswerServer()
    {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(listener, LISTEN_BACKLOG) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("the answer server cannot listen on loopback");
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Serve(); });
    }

    ~AnswerServer()
    {
        stopping = true;
        shutdown(listener, SHUT_RDWR);
        close(listener);
        thread.join();
    }

    AnswerServer(const AnswerServer&) = delete;
    AnswerServer& operator=(const AnswerServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

    void SetBody(std::string text)
    {
        const std::lock_guard lock(mutex);
        body = std::move(text);
    }

    /// Signs each answer in the header `name`, from the request's own value of it and the body, as the game server
    /// does, so that a reader behind the signature check gets the body. The signer runs on the server's thread.
    using Signer = std::function<std::string(std::string_view sent, std::string_view body)>;
    void SignAnswers(std::string name, Signer sign)
    {
        const std::lock_guard lock(mutex);
        signatureHeader = std::move(name);
        signer = std::move(sign);
    }

private:
    static constexpr int LISTEN_BACKLOG = 16;
    static constexpr size_t MOST_REQUEST_BYTES = 1 << 16;

    void Serve()
    {
        while (!stopping) {
            const int connection = accept(listener, nullptr, nullptr);
            if (connection < 0)
                continue;
            const std::string request = ReadRequest(connection);
            std::string answer;
            {
                const std::lock_guard lock(mutex);
                std::string signature;
                if (signer)
                    signature = signatureHeader + ": " + signer(HeaderOf(request, signatureHeader), body) + "\r\n";
                answer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n" + signature +
                         "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
            }
            for (size_t sent = 0; sent < answer.size();) {
                const ssize_t now = send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (now <= 0)
                    break;
                sent += static_cast<size_t>(now);
            }
            close(connection);
        }
    }

    /// Up to the end of the headers and the body that they announce.
    static std::string ReadRequest(int connection)
    {
        std::string request;
        char buffer[4096];
        size_t expected = std::string::npos;
        while (request.size() < MOST_REQUEST_BYTES && (expected == std::string::npos || request.size() < expected)) {
            const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0)
                return request;
            request.append(buffer, static_cast<size_t>(got));
            const size_t headersEnd = request.find("\r\n\r\n");
            if (expected == std::string::npos && headersEnd != std::string::npos) {
                const size_t at = request.find("Content-Length: ");
                const size_t announced =
                    at != std::string::npos && at < headersEnd ? std::stoul(request.substr(at + 16, 12)) : 0;
                expected = headersEnd + 4 + announced;
            }
        }
        return request;
    }

    /// The value of one of the request's headers, or nothing.
    static std::string HeaderOf(const std::string& request, const std::string& name)
    {
        const std::string start = "\r\n" + name + ": ";
        const size_t at = request.find(start);
        if (at == std::string::npos)
            return {};
        const size_t from = at + start.size();
        return request.substr(from, request.find("\r\n", from) - from);
    }

    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::string body;
    std::string signatureHeader;
    Signer signer;
    std::thread thread;
};
