#include "backend/game_server/Reception.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

using backend::PlainHead;
using backend::RequestHead;

namespace {

/// A request in memory, read as the reception's connection is, and its answer's bytes.
class MemoryStream : public httplib::Stream {
public:
    explicit MemoryStream(std::string request) : request(std::move(request)) {}

    bool is_readable() const override { return next < request.size(); }
    bool is_writable() const override { return true; }
    // Returns 0 once the request is used up, which the library takes as the end of the connection.
    ssize_t read(char* into, size_t size) override
    {
        const size_t taken = std::min(size, request.size() - next);
        request.copy(into, taken, next);
        next += taken;
        return static_cast<ssize_t>(taken);
    }
    ssize_t write(const char* from, size_t size) override
    {
        answer.append(from, size);
        return static_cast<ssize_t>(size);
    }
    // Fixed addresses, since the echo writes out the remote one and both readings have to match.
    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        ip = "10.0.0.7";
        port = 4242;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        ip = "10.0.0.1";
        port = 80;
    }
    socket_t socket() const override { return -1; }

    std::string answer;

private:
    std::string request;
    // Stays at or below the size of the request, so the subtraction in read cannot wrap round.
    size_t next = 0;
};

/// The library's routing, with handlers that answer all that they were given of the request.
class Echo : public httplib::Server {
public:
    Echo()
    {
        // Writes parameters and headers in the order that the library holds them, so a difference
        // in their order shows as well as one in their values.
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            std::string text = fmt::format("{} {} {} {} {}\n", request.method, request.target, request.path,
                                           request.version, request.remote_addr);
            for (const auto& [name, value] : request.params)
                text += fmt::format("param {}={}\n", name, value);
            for (const auto& [name, value] : request.headers)
                text += fmt::format("{}: {}\n", name, value);
            response.set_content(text + request.body, "text/plain");
        };
        Get(".*", echo);
        Post(".*", echo);
    }

    struct Served {
        std::string answer;
        bool closes = false;
    };

    /// As the listener serves it: the head read by the library, or by the reception and handed to the library.
    Served Serve(const std::string& request, std::optional<RequestHead> head)
    {
        // Steps past the blank line. The request has to contain one: without it, find gives npos
        // and the sum wraps round to 3.
        const size_t headEnd = request.find("\r\n\r\n") + 4;
        MemoryStream stream(head ? std::string(backend::STAND_IN_HEAD) + request.substr(headEnd) : request);
        Served served;
        // The library runs this after parsing the head and before routing, so the real method,
        // target and headers are in place when a handler is chosen.
        process_request(stream, false, served.closes, [&](httplib::Request& library) {
            // TakeHead stands on the left so that it runs even if the connection is to close
            // already; on the right, || would skip it.
            if (head)
                served.closes = backend::TakeHead(std::move(*head), library) || served.closes;
        });
        served.answer = stream.answer;
        return served;
    }
};

// Content-Length comes after the given headers, so a case that brings its own has two: 3 from the
// case, then 7 for the default body.
std::string Post(std::string_view headers, std::string_view body = "a=1&b=2", std::string_view version = "HTTP/1.1")
{
    return fmt::format("POST /chat/getMessages {}\r\n{}Content-Length: {}\r\n\r\n{}", version, headers, body.size(),
                       body);
}

} // namespace

TEST(Reception, AHeadHandedToTheLibraryIsServedAsTheLibraryReadsIt)
{
    const std::string signature = "X-SIGNATURE: " + std::string(128, 'a') + "\r\n";
    std::string many;
    // Makes 800 headers under ten names, in two spellings each: round 13 adds "X-N3: 13" and
    // "x-n3: 13". Names match regardless of case, so the order among equals is put to the test.
    for (int header = 0; header < 400; ++header)
        many += fmt::format("X-N{}: {}\r\nx-n{}: {}\r\n", header % 10, header, header % 10, header);
    // Heads that PlainHead has to accept: repeated names, odd spacing and case, the forms of
    // Connection under HTTP/1.0 and 1.1, and names that merely resemble the address headers
    // declined in the next test.
    const std::string cases[] = {
        Post("Host: 127.0.0.1:9\r\nUser-Agent: curl/8.0\r\nAccept: */*\r\n" + signature +
             "Content-Type: application/x-www-form-urlencoded\r\n"),
        Post("host: backend\r\nx-signature: b\r\nX-Signature: c\r\nX-SIGNATURE: d\r\n"),
        Post("Host:backend\r\nX-A:  \t spaced and\ttabbed \t \r\nx-a: second\r\n"),
        Post("Host: b\r\nREMOTE: 10.9.9.9\r\nremote_addresses: 1\r\nLOCAL_ADDRESS: x\r\nlocal: y\r\n"),
        Post("Host: b\r\nConnection: close\r\n"),
        Post("Host: b\r\nconnection: close\r\n"),
        Post("Host: b\r\nConnection: Close\r\n"),
        Post("Host: b\r\nConnection: keep-alive\r\nConnection: close\r\n"),
        Post("Host: b\r\n", "a=1", "HTTP/1.0"),
        Post("Host: b\r\nConnection: Keep-Alive\r\n", "a=1", "HTTP/1.0"),
        Post("Host: b\r\nConnection: keep-alive\r\n", "a=1", "HTTP/1.0"),
        Post("Host: b\r\nContent-Length: 3\r\n"),
        // The library reads a multipart body for a handler that takes it in pieces, and refuses it to this one.
        Post("Host: b\r\nContent-Type: multipart/form-data; boundary=x\r\n"),
        "GET /options/photon HTTP/1.1\r\nHost: backend\r\n\r\n",
        "GET / HTTP/1.1\r\n\r\n",
        "GET //a/./b_c~d-e HTTP/1.0\r\nX-Long: " + std::string(2000, 'z') + "\r\n\r\n",
        Post("Host: b   \r\ncOnNeCtIoN: close \t\r\nX_Under: a:b: c\r\nREMOTE_ADDRX: 1\r\nX-REMOTE_ADDR: 2\r\n"),
        Post("Host: b\r\nConnection: close, foo\r\nconnection: close\r\n"),
        Post("Host: b\r\nCONNECTION:\tKeep-Alive  \r\n", "a=1", "HTTP/1.0"),
        Post(many),
    };
    for (const std::string& request : cases) {
        // PlainHead gets the head with its closing blank line and nothing of the body.
        std::optional<RequestHead> head = PlainHead(request.substr(0, request.find("\r\n\r\n") + 4));
        ASSERT_TRUE(head) << request;
        Echo server;
        const Echo::Served read = server.Serve(request, std::nullopt);
        const Echo::Served handed = server.Serve(request, std::move(head));
        // Checks the library's own answer first, as two equal failures would otherwise pass the
        // comparison.
        EXPECT_THAT(read.answer,
                    testing::StartsWith(request.find("multipart") == request.npos ? "HTTP/1.1 200" : "HTTP/1.1 400"))
            << request;
        EXPECT_EQ(handed.answer, read.answer) << request;
        // The answer's bytes alone do not settle whether the connection stays open, so that is
        // compared too.
        EXPECT_EQ(handed.closes, read.closes) << request;
    }
}

TEST(Reception, AHeadThatTheLibraryMightReadOtherwiseIsLeftToIt)
{
    // Declined are methods other than GET and POST, targets with a query or escapes, percent and
    // plus signs, control and non-ASCII bytes, and empty values. So are headers that change how a
    // message is read, such as Range or Transfer-Encoding, and names that the library uses for
    // addresses.
    for (const std::string_view head : {
             "HEAD /options/photon HTTP/1.1\r\nHost: b\r\n\r\n",
             "PUT /options/photon HTTP/1.1\r\nHost: b\r\n\r\n",
             "BREW /options/photon HTTP/1.1\r\nHost: b\r\n\r\n",
             "GET /options/photon?a=1 HTTP/1.1\r\nHost: b\r\n\r\n",
             "GET /options/%70hoton HTTP/1.1\r\nHost: b\r\n\r\n",
             "GET /options/pho+ton HTTP/1.1\r\nHost: b\r\n\r\n",
             "GET * HTTP/1.1\r\nHost: b\r\n\r\n",
             "GET http://b/options/photon HTTP/1.1\r\nHost: b\r\n\r\n",
             "GET /options/photon HTTP/1.1\r\nHost: back%65nd\r\n\r\n",
             "GET /options/photon HTTP/1.1\r\nHost: back+end\r\n\r\n",
             "GET /options/photon HTTP/1.1\r\nHost: caf\xc3\xa9\r\n\r\n",
             "GET /options/photon HTTP/1.1\r\nHost: b\nX-A: c\r\n\r\n",
             "GET /options/photon HTTP/1.1\r\nX-Empty:\r\n\r\n",
             "GET /options/photon HTTP/1.1\r\nX-Empty: \t \r\n\r\n",
             "GET /options/photon HTTP/1.1\r\nX.Dotted: a\r\n\r\n",
             "GET /options/photon HTTP/1.1\r\nRange: bytes=0-9\r\n\r\n",
             "POST /chat/getMessages HTTP/1.1\r\nExpect: 100-continue\r\n\r\n",
             "POST /chat/getMessages HTTP/1.1\r\ntransfer-encoding: chunked\r\n\r\n",
             "GET /options/photon HTTP/1.1\r\nREMOTE_ADDR: 10.9.9.9\r\n\r\n",
             "GET /options/photon HTTP/1.1\r\nlocal_port: 1\r\n\r\n",
             "GET /options/photon HTTP/1.1\r\nX-A: b\x7f\r\n\r\n",
             "GET /options/photon HTTP/1.1\r\nX-A: b\rc\r\n\r\n",
         })
        EXPECT_FALSE(PlainHead(head)) << head;
    // The length is given because a string made from the literal alone would end at the zero byte;
    // the 33 counts that byte and the closing blank line.
    EXPECT_FALSE(PlainHead(std::string("GET /options/ph\0oton HTTP/1.1\r\n\r\n", 33)));
    EXPECT_FALSE(PlainHead("GET /" + std::string(2100, 'p') + " HTTP/1.1\r\n\r\n"));
    // A header value of 2000 characters is accepted in the test above, while 2100 is left to the
    // library.
    EXPECT_FALSE(PlainHead("GET / HTTP/1.1\r\nX-Long: " + std::string(2100, 'z') + "\r\n\r\n"));
}

TEST(Reception, EachRequestOfAConnectionIsHandedOverWithTheStandInInPlaceOfAPlainHead)
{
    struct Served {
        std::string read;
        std::string target;
        std::vector<std::pair<std::string, std::string>> headers;
    };
    // These three are declared before the reception and so outlive it, as its callback uses them.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Served> served;
    backend::Reception reception({}, 2, 1, [&](httplib::Stream& connection, RequestHead* head, bool last) {
        Served one;
        char byte = 0;
        // Reads until the stream has no more to give. That has to be the end of this one request,
        // although the following ones arrived in the same piece.
        while (connection.is_readable() && connection.read(&byte, 1) == 1)
            one.read += byte;
        // Without a plain head the pointer is null and the target stays empty, which the checks
        // below rely on.
        if (head) {
            one.target = head->target;
            one.headers = head->headers;
        }
        // Guards the list against the waiting test; the notification makes it count again.
        const std::lock_guard lock(mutex);
        served.push_back(std::move(one));
        changed.notify_all();
        return !last;
    });
    const int listening = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system choose a free one, which getsockname then reads back for the caller
    // to connect to.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listening, 1), 0);
    ASSERT_EQ(getsockname(listening, reinterpret_cast<sockaddr*>(&address), &size), 0);
    const int caller = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // One thread can connect and then accept, because the system completes the connection in the
    // listening queue.
    ASSERT_EQ(connect(caller, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // From here the accepted socket is in the reception's hands; the test closes just the
    // listening socket and the caller's end.
    reception.Admit(accept(listening, nullptr, nullptr));
    close(listening);

    // Three requests in one piece: a body right after its head, and a head that ends where the piece ends.
    const std::string query = "GET /options/photon?a=1 HTTP/1.1\r\nHost: b\r\n\r\n";
    const std::string sent = "POST /chat/getMessages HTTP/1.1\r\nHost: b\r\ncontent-length: 3\r\n\r\na=1" + query +
                             "GET /options/photon HTTP/1.1\r\n\r\n";
    // MSG_NOSIGNAL turns a closed connection into a failed assertion instead of a signal that ends
    // the process.
    ASSERT_EQ(send(caller, sent.data(), sent.size(), MSG_NOSIGNAL), static_cast<ssize_t>(sent.size()));
    std::unique_lock lock(mutex);
    // The wait gives up the lock so that the callback can add to the list, and holds it again for
    // the checks below.
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return served.size() == 3; }));
    close(caller);
    EXPECT_EQ(served[0].read, std::string(backend::STAND_IN_HEAD) + "a=1");
    EXPECT_EQ(served[0].target, "/chat/getMessages");
    // Header names keep the spelling and order in which they were sent.
    EXPECT_EQ(served[0].headers,
              (std::vector<std::pair<std::string, std::string>>{{"Host", "b"}, {"content-length", "3"}}));
    EXPECT_EQ(served[1].read, query);
    EXPECT_EQ(served[1].target, "");
    EXPECT_EQ(served[2].read, backend::STAND_IN_HEAD);
    EXPECT_EQ(served[2].target, "/options/photon");
}
