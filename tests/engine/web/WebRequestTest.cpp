/*
 * Runs web requests against small HTTP servers started inside the test process, so the tests reach
 * nothing beyond the loopback address. A server answers on threads of its own while the test
 * thread fetches or runs frames, so whatever a handler captures by reference must outlive its
 * Site. The form tests need no server: they hold WebForm and UnescapeUrl against libcurl's own
 * unescaping, first on chosen texts and then on random ones. The last test reads shipped files
 * through the same request interface.
 */
#include "engine/web/WebRequest.h"

#include "engine/device/Folders.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "support/TestBackend.h"

#include <curl/curl.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <zlib.h>

#include <algorithm>
#include <future>
#include <random>
#include <ranges>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Asked = const httplib::Request&;
using Reply = httplib::Response&;

/// Somebody else's web server.
class Site {
public:
    explicit Site(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : http(std::move(server))
    {
        // One request per connection. A connection kept alive would occupy a worker thread while
        // idle and hold up stopping the server.
        http->set_keep_alive_max_count(1);
        // Binding happens before the thread starts, so the port is known to Url() as soon as the
        // constructor returns.
        port = http->bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http->listen_after_bind(); });
        // The destructor's stop() has to meet a server that is already running; a stop that came
        // too early could go unnoticed and leave join() waiting.
        while (!http->is_running())
            std::this_thread::yield();
    }

    ~Site()
    {
        // Listening returns only once the server is stopped, so joining first would wait forever.
        http->stop();
        thread.join();
    }

    httplib::Server* operator->() { return http.get(); }
    std::string Url(std::string_view path, std::string_view scheme = "http") const
    {
        return fmt::format("{}://127.0.0.1:{}{}", scheme, port, path);
    }

private:
    std::unique_ptr<httplib::Server> http;
    int port;
    std::thread thread;
};

// Takes everything by value, because a coroutine's frame outlives the call and references to
// temporaries would dangle after the first suspension. A cancelled send never gets to push_back,
// so the list holds only the requests that ran to their end, in the order they did.
Task<> NoteEnd(WebRequest::Pointer request, std::shared_ptr<std::vector<std::string>> ends, CancelToken token = {})
{
    co_await request->Send(token);
    ends->push_back(request->Answer().body);
}

TEST(WebForm, KeepsOrderRepeatsAndEveryByte)
{
    WebForm form;
    // The length of 2 is given because the value starts with a zero byte, at which a plain literal
    // would end.
    form.Add("events[]", "a&b=c+ я").Add("device", "").Add("events[]", std::string("\0%", 2));
    // A space is written as %20 and a real plus as %2B, so the two stay apart when read back. The
    // Cyrillic letter becomes its two UTF-8 bytes, and an empty value keeps its equals sign.
    EXPECT_EQ(form.Encode(), "events%5B%5D=a%26b%3Dc%2B%20%D1%8F&device=&events%5B%5D=%00%25");
    EXPECT_EQ(WebForm::Decode(form.Encode()).Entries(), form.Entries());

    // Reading is lenient: empty parts are skipped, a plus is a space, a name without an equals
    // sign has an empty value, and broken escapes stay as written. Of repeated names, Find gives
    // the last.
    const WebForm sloppy = WebForm::Decode("&a=1+2&flag&a=%zz%&");
    EXPECT_THAT(sloppy.All("a"), ElementsAre("1 2", "%zz%"));
    EXPECT_EQ(*sloppy.Find("a"), "%zz%");
    EXPECT_EQ(*sloppy.Find("flag"), "");
}

/// What libcurl's unescaping made of a name or value, which the server used until it read them itself.
std::string UnescapedAsLibcurlDid(std::string_view text)
{
    std::string spaced(text);
    // Pluses turn into spaces before unescaping. The other way round, a plus that came from %2B
    // would be lost too: "++%2B+%2b" has to give two spaces, a plus, a space and a plus.
    std::ranges::replace(spaced, '+', ' ');
    int length = 0;
    // For a length of 0 libcurl measures the text itself, which is right here too, as an empty
    // string's c_str() is terminated at once.
    char* plain = curl_easy_unescape(nullptr, spaced.c_str(), static_cast<int>(spaced.size()), &length);
    // The result may contain zero bytes, so its length comes from libcurl and not from a
    // terminator.
    std::string result(plain, length);
    curl_free(plain);
    return result;
}

// Splits first and unescapes afterwards, so an escaped %26 or %3D stays part of its name or value.
std::vector<WebForm::Field> FieldsAsLibcurlReads(std::string_view encoded)
{
    std::vector<WebForm::Field> fields;
    for (const auto part : std::views::split(encoded, '&')) {
        const std::string_view pair(part.begin(), part.end());
        if (pair.empty())
            continue;
        // Without an equals sign find gives npos, which is cut to the size: "flag" gives 4, so the
        // name is the whole text and the value starts at min(5, 4) and is empty. For "==a=b" it
        // gives 0: an empty name and the value "=a=b".
        const size_t equals = std::min(pair.find('='), pair.size());
        fields.emplace_back(UnescapedAsLibcurlDid(pair.substr(0, equals)),
                            UnescapedAsLibcurlDid(pair.substr(std::min(equals + 1, pair.size()))));
    }
    return fields;
}

TEST(WebForm, ReadsEscapesAsLibcurlDid)
{
    for (const std::string_view encoded :
         {"a=%41%4a%4A%6f%zz%4%%%", "%", "%4", "x=%4", "x=%%41", "x=%+41", "x=%4+", "x=++%2B+%2b", "=", "==a=b",
          "a=%00%ff%FF%fF", "a=%G0%0G%-1", "%61%62=%63", "&&&", "a&b=&=c", "a=1%"}) {
        EXPECT_EQ(WebForm::Decode(encoded).Entries(), FieldsAsLibcurlReads(encoded)) << encoded;
        // Here the whole text is unescaped at once, with & and = as ordinary characters.
        EXPECT_EQ(UnescapeUrl(encoded), UnescapedAsLibcurlDid(encoded)) << encoded;
    }
    // Zero bytes survive both escaped and raw, and the cut-off %2 stays as it is: a value of seven
    // bytes becomes one of five.
    EXPECT_EQ(WebForm::Decode(std::string_view("a=%00b\0%2", 9)).Entries(),
              (std::vector<WebForm::Field>{{"a", std::string("\0b\0%2", 5)}}));

    // Random texts of the bytes that matter, in runs short and long.
    std::mt19937 chance(63);
    // Repeating a character makes it likelier: a percent sign is drawn 3 times in 18. The explicit
    // length keeps the zero byte and what follows it.
    constexpr std::string_view LETTERS("%%%++&==a0F9fgG-\0\xff", 18);
    for (int text = 0; text < 20000; ++text) {
        // One text in ten may have up to 400 characters, the others up to 12. Length 0 can come up
        // as well.
        std::string encoded(std::uniform_int_distribution(0, text % 10 == 0 ? 400 : 12)(chance), ' ');
        for (char& letter : encoded)
            letter = LETTERS[std::uniform_int_distribution<size_t>(0, LETTERS.size() - 1)(chance)];
        // Asserting stops at the first mismatch instead of reporting thousands, and PrintToString
        // makes unprintable bytes readable.
        ASSERT_EQ(WebForm::Decode(encoded).Entries(), FieldsAsLibcurlReads(encoded)) << testing::PrintToString(encoded);
        ASSERT_EQ(UnescapeUrl(encoded), UnescapedAsLibcurlDid(encoded)) << testing::PrintToString(encoded);
    }
}

TEST(WebRequest, SendsTheBodyThatItShowsAndDoesNotWaitFor100)
{
    Site site;
    site->Post("/", [](Asked asked, Reply reply) {
        // Joins both headers, so the one comparison below shows that the second SetHeader replaced
        // the first despite its different case, and that no Expect header arrived.
        reply.set_header("X-Heard", asked.get_header_value("X-Said") + asked.get_header_value("Expect"));
        reply.set_content(asked.body, "application/octet-stream");
    });
    // A body this large is one for which libcurl would by itself announce Expect: 100-continue and
    // wait. The zero bytes show that it is not sent as a terminated string.
    const auto request = WebRequest::PostText(site.Url("/"), std::string(2 << 20, '\0') + "end", "text/plain");
    request->SetHeader("x-said", "first");
    request->SetHeader("X-Said", "second");
    // A line break in a value would begin a further header, here a second Host.
    EXPECT_THROW(request->SetHeader("X-Other", "a\r\nHost: b"), std::invalid_argument);

    const WebAnswer& answer = Fetch(request);
    ASSERT_EQ(answer.error, "");
    // Not EXPECT_EQ, which would print both two-mebibyte bodies on failure.
    EXPECT_TRUE(answer.body == request->Question().body);
    EXPECT_EQ(*answer.headers.Find("x-HEARD"), "second");
}

TEST(WebRequest, SendsMultipartForms)
{
    Site site;
    site->Post("/", [](Asked asked, Reply reply) {
        const auto photo = asked.get_file_value("photo");
        reply.body = asked.get_file_value("title").content + photo.filename + photo.content_type + photo.content;
    });
    // The quote in the file name must not end the quoted name in the part's header, so it arrives
    // as %22. The content begins like a boundary line and must still come through byte for byte.
    const auto request =
        WebRequest::PostMultipart(site.Url("/"), {{"title", "Win "}, {"photo", "\r\n--\xff", "a\".jpg", "image/jpeg"}});
    EXPECT_EQ(Fetch(request).body, "Win a%22.jpgimage/jpeg\r\n--\xff");
}

TEST(WebRequest, DecodesCompressedAnswers)
{
    const std::string text(5000, 'x');
    Site site;
    // The server library compresses text/plain by itself when the client accepts gzip.
    site->Get("/gzip", [&](Asked, Reply reply) { reply.set_content(text, "text/plain"); });
    site->Get("/deflate", [&](Asked, Reply reply) {
        Bytef packed[200];
        uLongf size = sizeof packed;
        // The size goes in as the buffer's capacity and comes out as the packed length. The zlib
        // format written here is what HTTP calls deflate; the octet-stream type below keeps the
        // server from compressing it again.
        compress(packed, &size, reinterpret_cast<const Bytef*>(text.data()), text.size());
        reply.set_header("Content-Encoding", "deflate");
        reply.set_content(std::string(packed, packed + size), "application/octet-stream");
    });
    for (const std::string encoding : {"gzip", "deflate"}) {
        const WebAnswer answer = Fetch(WebRequest::Get(site.Url("/" + encoding)));
        EXPECT_EQ(*answer.headers.Find("Content-Encoding"), encoding);
        EXPECT_EQ(answer.body, text);
    }
}

TEST(WebRequest, FollowsOnlySoManyRedirectsAndOnlyOnTheWeb)
{
    Site site;
    site->Get("/0", [](Asked, Reply reply) { reply.body = "there"; });
    // Counts down, so "/5" takes five redirects to reach "/0", just within the limit of 5, and
    // "/6" takes one too many.
    site->Get("/([1-9])", [](Asked asked, Reply reply) {
        reply.set_redirect(fmt::format("/{}", std::stoi(asked.matches[1]) - 1));
    });
    site->Get("/file", [](Asked, Reply reply) { reply.set_redirect("file:///etc/passwd"); });
    const auto fetch = [](const std::string& url) {
        const auto request = WebRequest::Get(url);
        request->SetRedirectLimit(5);
        return Fetch(request);
    };

    const WebAnswer arrived = fetch(site.Url("/5"));
    EXPECT_EQ(arrived.body, "there");
    // Only the headers of the final answer are kept, not those of the redirects before it.
    EXPECT_FALSE(arrived.headers.Find("Location"));
    for (const std::string& url :
         {site.Url("/6"), site.Url("/file"), std::string("file:///etc/passwd"), site.Url("/0").substr(7)})
        EXPECT_TRUE(fetch(url).IsNetworkFailure()) << url;
}

TEST(WebRequest, TellsAnErrorStatusFromANetworkFailure)
{
    std::string url;
    {
        Site site;
        site->Get("/", [](Asked, Reply reply) {
            reply.status = 503;
            reply.body = "Back soon";
        });
        url = site.Url("/");
        const WebAnswer busy = Fetch(WebRequest::Get(url));
        EXPECT_TRUE(busy.IsErrorStatus());
        EXPECT_EQ(busy.status, 503);
        EXPECT_EQ(busy.body, "Back soon");
        EXPECT_EQ(busy.error, "HTTP/1.1 503 Service Unavailable");
    }
    // The Site is gone by now and nothing listens on its port, so no status can arrive, only a
    // failed connection.
    const WebAnswer gone = Fetch(WebRequest::Head(url));
    EXPECT_TRUE(gone.IsNetworkFailure());
    EXPECT_THAT(gone.error, HasSubstr("connection"));
}

TEST(WebRequest, RefusesAnUntrustedCertificate)
{
    const ::TemporaryFolder folder;
    const std::string key = folder / "key.pem", certificate = folder / "certificate.pem";
    // The certificate names the right address, so the only thing wrong with it is that no known
    // authority signed it.
    ASSERT_EQ(std::system(fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -addext "
                                      "subjectAltName=IP:127.0.0.1 -keyout '{}' -out '{}'",
                                      key, certificate)
                              .c_str()),
              0);
    Site site(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str()));
    site->Get("/", [](Asked, Reply reply) { reply.body = "secret"; });

    const WebAnswer answer = Fetch(WebRequest::Get(site.Url("/", "https")));
    EXPECT_TRUE(answer.IsNetworkFailure());
    EXPECT_THAT(answer.error, HasSubstr("certificate"));
}

TEST(WebRequest, ASilentServerHoldsUpNeitherOthersNorTimeoutsNorCancelling)
{
    Time::SetFixedStep(true);
    std::promise<void> speak;
    Site site;
    // The future is shared because several requests wait on it at once, each blocking a server
    // thread until the promise is kept.
    site->Get("/slow", [spoken = speak.get_future().share()](Asked, Reply reply) {
        spoken.wait();
        reply.body = "slow";
    });
    site->Get("/fast", [](Asked, Reply reply) { reply.body = "fast"; });

    const auto ends = std::make_shared<std::vector<std::string>>();
    const CancelSource source;
    const auto unwanted = WebRequest::Get(site.Url("/slow"));
    const Task<> cancelled = NoteEnd(unwanted, ends, source.Token());
    const Task<> slow = NoteEnd(WebRequest::Get(site.Url("/slow")), ends);
    const Task<> fast = NoteEnd(WebRequest::Get(site.Url("/fast")), ends);
    while (!fast.IsDone())
        FrameLoop::RunFrame();

    source.Cancel();
    // The failure is visible as soon as Cancel() returns, with no frame run in between.
    EXPECT_TRUE(unwanted->Answer().IsNetworkFailure());
    const auto impatient = WebRequest::Get(site.Url("/slow"));
    impatient->SetTimeout(15);
    EXPECT_THAT(Fetch(impatient).error, HasSubstr("timeout"));
    EXPECT_TRUE(cancelled.WasCancelled());

    // Releases every waiting handler, also those whose client has given up; the server could not
    // finish stopping while they blocked.
    speak.set_value();
    while (!slow.IsDone())
        FrameLoop::RunFrame();
    EXPECT_THAT(*ends, ElementsAre("fast", "slow"));
}

TEST(WebRequest, AShippedFileCannotLeaveItsFolder)
{
    const ::TemporaryFolder content;
    content.Write("shipped/texts/Words.txt", "hello");
    // This file really exists beside the shipped folder, so a 404 for it below means that the path
    // was refused, not that nothing was there.
    const std::string outside = content.Write("Outside.txt", "secret");
    Folders::AddContentRoot(content.Path());

    EXPECT_EQ(Fetch(WebRequest::Get(WebRequest::ShippedFileUrl("texts/Words.txt"))).body, "hello");
    // Besides a missing file: climbing out directly, climbing out through an existing folder, an
    // absolute path, and a folder instead of a file.
    for (const char* path : {"Missing.txt", "../Outside.txt", "texts/../../Outside.txt", outside.c_str(), "texts"})
        EXPECT_EQ(Fetch(WebRequest::Get(WebRequest::ShippedFileUrl(path))).status, 404) << path;
}

} // namespace
