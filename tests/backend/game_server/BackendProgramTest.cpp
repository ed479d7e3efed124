/*
 * Starts the lumbrook-backend program as a child process and tests what callers and operators see
 * from outside: what survives a kill, what it says when it cannot start, and how it treats slow,
 * silent, kept or malformed connections. Ordinary requests go through WebRequest, while SlowCaller
 * speaks raw HTTP over a socket, so that a test decides how much of a request is sent and when. A
 * SlowCaller holds its connection until it is destroyed or the server closes it, so tests about
 * crowding keep theirs in vectors. ShortBounds shortens the server's limits where a test waits
 * them out.
 */
#include "support/BackendProgram.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/device/Folders.h"
#include "engine/scene/FrameLoop.h"
#include "engine/value/Json.h"
#include "support/TestBackend.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <future>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace engine;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

/// Bounds of the callers' pace short enough that a test waits them out in a second or two, and long enough that a
/// loaded machine sets its callers up well within them.
std::vector<std::string> ShortBounds(int headSeconds = 2, int bodyGraceSeconds = 2, int keptIdleSeconds = 1)
{
    // Each flag and its value are separate arguments of the command line. With the defaults the
    // program gets server.head_seconds=2, server.body_grace_seconds=2 and
    // server.kept_idle_seconds=1.
    return {"--set", fmt::format("server.head_seconds={}", headSeconds),
            "--set", fmt::format("server.body_grace_seconds={}", bodyGraceSeconds),
            "--set", fmt::format("server.kept_idle_seconds={}", keptIdleSeconds)};
}

// Gives a signed request that is not sent yet: the caller either calls Send() and runs frames
// until it is done, or passes it to Fetch. An empty device makes the server create a new player,
// which counts towards server.new_players_per_hour.
WebRequest::Pointer LoadOptions(const BackendProgram& backend, const std::string& device)
{
    return SignedPost(backend.ServerUrl() + "/options/load", WebForm().Add("device", device));
}

TEST(BackendProgram, TheDocumentedCurlExampleWorks)
{
    const ::TemporaryFolder folder;
    BackendProgram backend(folder / "data");
    const std::string page = Files::Read(Folders::Project() / "docs/backend.md");
    // The 6 is the length of the opening fence with its line break, so the script begins right
    // after it and ends at the next fence. The first sh block of the page is therefore the one
    // that runs, and it must work as it stands when SERVER is set.
    const size_t start = page.find("```sh\n") + 6;
    const auto script = folder.Write("example.sh", page.substr(start, page.find("```", start) - start));

    const auto output = folder / "output";
    // The script reads the address from its environment, and its output goes to a file because
    // std::system gives back only the exit status.
    EXPECT_EQ(
        std::system(
            fmt::format("SERVER={} bash '{}' >'{}'", backend.ServerUrl(), script.string(), output.string()).c_str()),
        0);
    // The exit status alone would not do: a script can end with 0 although the server answered
    // with an error.
    EXPECT_THAT(Files::Read(output), HasSubstr(R"({"status":1,)"));
}

TEST(BackendProgram, AKillAmidRequestsLosesNothingThatWasAcknowledged)
{
    const ::TemporaryFolder folder;
    std::vector<WebRequest::Pointer> requests;
    {
        // Each of the 200 requests below has an empty device and asks for a new player, so the
        // hourly limit must be at least 200. Raise both numbers together.
        BackendProgram backend(folder.Path(), {"--set", "server.new_players_per_hour=200"});
        for (int count = 0; count < 200; ++count)
            requests.emplace_back(LoadOptions(backend, ""))->Send();
        // Requests make progress only while frames run. Stopping at 20 finished ones leaves the
        // rest at different stages, so that the kill falls in the middle of the work.
        while (std::ranges::count_if(requests, &WebRequest::IsDone) < 20)
            FrameLoop::RunFrame();
        // Kill() without an argument uses its default signal; the tests of an orderly stop pass
        // SIGTERM instead.
        backend.Kill();
        backend.Wait();
        while (!std::ranges::all_of(requests, &WebRequest::IsDone))
            FrameLoop::RunFrame();
    }

    // The same folder as before the kill, so whatever this program knows of the players it has
    // read from the data left there.
    const BackendProgram restarted(folder.Path());
    // A request that failed was never acknowledged, so nothing was promised for it. Only the
    // answers that arrived are held against the restarted program.
    std::erase_if(requests, [](const auto& request) { return !request->Answer().Succeeded(); });
    EXPECT_GE(requests.size(), 20u);
    for (const auto& request : requests) {
        const Value before = Json::Parse(request->Answer().body).value();
        // Asking again with the device from the first answer must lead to the same player. A
        // player who was lost would come back under another playerId.
        const Value after = Json::Parse(Fetch(LoadOptions(restarted, before["device"].AsText())).body).value();
        EXPECT_EQ(after["device"], before["device"]);
        EXPECT_EQ(after["playerId"], before["playerId"]);
    }
}

TEST(BackendProgram, StopsCleanlyWhileAnAnswerIsHeldBack)
{
    const ::TemporaryFolder folder;
    // The fault holds back the answer to a POST for an hour, far longer than the test runs. The
    // log is switched on because the test waits for the request's line in it.
    BackendProgram backend(folder.Path(), {"--set", "server.faults=POST * late 3600", "--set", "server.log=true"});
    LoadOptions(backend, "")->Send();
    // The signal must not be sent before the request has reached the server, or there would be no
    // held answer to stop beside.
    ASSERT_TRUE(backend.WaitForLine("POST /options/load"));
    backend.Kill(SIGTERM);
    EXPECT_EQ(backend.Wait(), 0) << backend.Output();
}

TEST(BackendProgram, SaysInOneLineWhyItCannotStart)
{
    const ::TemporaryFolder folder;
    // This program stays alive for the whole test, so its port is taken when the first case tries
    // to listen on it.
    const BackendProgram first(folder / "first");
    const std::string takenPort = first.ServerUrl().substr(first.ServerUrl().rfind(':') + 1);
    // Each case is a single argument that must stop the start, with a part of the reason that must
    // be printed. The numbers sit just outside their ranges where there is a lower bound: -1 where
    // 0 is allowed, 0 where 1 is the least.
    const std::pair<std::string, std::string> cases[] = {
        {"--port=" + takenPort, "cannot listen"},
        {"--options=" + folder.Write("bad.json", "{").string(), "bad.json"},
        {"--options=" + folder.Write("astray.json", R"({"GameData": {"battleDuration": 40}})").string(),
         R"(put "GameData" inside "options")"},
        {"--set=server.faults=explode", "is no fault"},
        {"--set=server.new_players_per_hour=ten", "server.new_players_per_hour"},
        {"--set=server.new_players_per_hour=-1", "server.new_players_per_hour must be at least 0"},
        {"--set=server.head_seconds=0", "server.head_seconds must be at least 1"},
        {"--set=server.connections=100000000", "server.connections must be from 1 to"},
        {"--loud", "--loud"},
    };
    for (const auto& [argument, reason] : cases) {
        // The folder differs from that of the running program, so that a start fails for the
        // argument under test and not over data that is in use.
        ChildProgram second("lumbrook-backend", {"--data-dir", folder / "second", argument});
        EXPECT_EQ(second.Wait(), 2) << argument;
        EXPECT_THAT(second.Output(), HasSubstr(reason));
        // Exactly one line break: a reason spread over several lines fails here, and so does any
        // further output after it.
        EXPECT_EQ(std::ranges::count(second.Output(), '\n'), 1) << second.Output();
    }
}

TEST(BackendProgram, ADamagedDatabaseStopsTheStartUntilTheOperatorBeginsAnewWithNewIds)
{
    const ::TemporaryFolder folder;
    int64_t lastId = 0;
    {
        BackendProgram backend(folder.Path());
        for (int count = 0; count < 3; ++count)
            lastId = Json::Parse(Fetch(LoadOptions(backend, "")).body).value()["playerId"].AsLong();
        // The program has to end in good order before its database is overwritten, so that it
        // cannot write to the file after the damage.
        backend.Kill(SIGTERM);
        ASSERT_EQ(backend.Wait(), 0);
    }
    const auto database = folder / "server.sqlite";
    // A run of one letter lacks the header that every SQLite file with content begins with, so it
    // cannot pass for a database.
    const std::string damaged(5000, 'x');
    Files::Write(database, damaged);

    ChildProgram refused("lumbrook-backend", {"--data-dir", folder.Path()});
    EXPECT_EQ(refused.Wait(), 2);
    EXPECT_THAT(refused.Output(), HasSubstr(database.string() + " is damaged"));
    EXPECT_THAT(refused.Output(), HasSubstr("--set server.fresh_database=true"));
    // The refused start must leave the file byte for byte as it was, since the operator may still
    // want to rescue something from it.
    EXPECT_EQ(Files::Read(database), damaged);

    // The new database holds no players, so ids counted from its rows alone would begin again from
    // the start. The answer's id must still be above the last one given before the damage.
    const BackendProgram anew(folder.Path(), {"--set", "server.fresh_database=true"});
    const Value answer = Json::Parse(Fetch(LoadOptions(anew, "")).body).value();
    EXPECT_GT(answer["playerId"].AsLong(), lastId) << "no old player's id goes to a new one";
    EXPECT_EQ(Files::Read(folder / "server.sqlite.damaged"), damaged);
}

TEST(BackendProgram, ListeningOnEveryAddressItTellsOneThatAGameCanUse)
{
    const ::TemporaryFolder folder;
    const BackendProgram backend(folder.Path(), {"--listen", "0.0.0.0"});
    EXPECT_THAT(backend.ServerUrl() + " " + backend.RelayAddress(), Not(HasSubstr("0.0.0.0")));
    EXPECT_TRUE(Fetch(LoadOptions(backend, "")).Succeeded());
    EXPECT_THAT(backend.Output(), HasSubstr("with the default store.key"));
    EXPECT_THAT(backend.Output(), HasSubstr("with the default ads.key"));

    // Two programs that have no reason to warn: one listens where it does by default, the other
    // listens everywhere but has both keys set. Together they show that the warning needs open
    // listening and a default key at once.
    const BackendProgram onLoopback(folder / "loopback");
    const BackendProgram withKeys(folder / "keyed",
                                  {"--listen", "0.0.0.0", "--set", "store.key=ours", "--set", "ads.key=theirs"});
    EXPECT_TRUE(Fetch(LoadOptions(withKeys, "")).Succeeded());
    EXPECT_THAT(onLoopback.Output() + withKeys.Output(), Not(HasSubstr("with the default")));
}

/// A request's head, of a chat poll whose body has this length.
std::string PollHead(std::string_view length)
{
    // The length is passed as text and goes into the head unchanged, so that tests can also send
    // values that are no number, such as "ten" or "5, 5".
    return fmt::format("POST /chat/getMessages HTTP/1.1\r\nHost: backend\r\nContent-Length: {}\r\n\r\n", length);
}

/// Whether the text holds an answer up to the end of its body, after any "100 Continue" before it.
bool IsWholeAnswer(std::string_view text)
{
    // Looks at one head after another until one is final. For "HTTP/1.1 200 OK\r\nContent-Length:
    // 5\r\n\r\nhello" the blank line is found at 34, and the answer is whole from 34 + 4 + 5 = 43
    // bytes on.
    for (size_t start = 0;;) {
        const size_t end = text.find("\r\n\r\n", start);
        if (end == text.npos)
            return false;
        std::string head(text.substr(start, end - start));
        // This matches every 1xx status. Such an answer has no body, so the next head begins right
        // after its blank line.
        if (head.starts_with("HTTP/1.1 1")) {
            start = end + 4;
            continue;
        }
        // Header names may come in any case, so the head is lowered before the search.
        std::ranges::transform(head, head.begin(), [](unsigned char letter) { return std::tolower(letter); });
        const size_t length = head.find("\r\ncontent-length:");
        // The 17 is the length of the searched text with its line break, and stoul skips the space
        // before the number. A head without a length never counts as whole, so Receive then reads
        // until the connection closes or its patience ends.
        return length != head.npos && text.size() >= end + 4 + std::stoul(head.substr(length + 17));
    }
}

/// A connection to the program that sends what it is told to, and no more, as long as it lives.
class SlowCaller {
public:
    /// `from` is the caller's own address, any of loopback's.
    SlowCaller(const std::string& serverUrl, std::string_view text, const char* from = "127.0.0.1")
    {
        const std::string hostAndPort = serverUrl.substr(serverUrl.find("//") + 2);
        const size_t colon = hostAndPort.rfind(':');
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(hostAndPort.substr(colon + 1)))};
        inet_pton(AF_INET, hostAndPort.substr(0, colon).c_str(), &address.sin_addr);
        // The port stays 0, so the system picks a free one. Binding to an address of one's own is
        // what lets a test appear as several callers to a limit that is counted per address.
        sockaddr_in own{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &own.sin_addr);
        // The leading colons are needed: inside the class, the member of the same name hides the
        // system's function.
        socket = ::socket(AF_INET, SOCK_STREAM, 0);
        if (bind(socket, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0 ||
            connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot reach the backend");
        if (!Send(text))
            throw std::runtime_error("cannot send the head");
    }
    ~SlowCaller() { close(socket); }
    // The destructor closes the socket, so a copy would close the same descriptor a second time.
    // Callers in vectors are held through unique_ptr for this reason.
    SlowCaller(const SlowCaller&) = delete;
    SlowCaller& operator=(const SlowCaller&) = delete;

    bool Send(std::string_view text) const
    {
        // MSG_NOSIGNAL turns writing to a closed connection into a plain false; otherwise SIGPIPE
        // would end the whole test program. A part sent counts as a failure too, while empty text
        // sends nothing and succeeds, which the silent callers use.
        return send(socket, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }
    /// Waits for the server to send so many bytes, and gives them; fewer if it closes first.
    std::string Next(size_t bytes) const
    {
        // The patience of a minute ends a wait for a server that never answers, so that the test
        // fails instead of hanging.
        timeval patience{.tv_sec = 60, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::string answer(bytes, '\0');
        size_t got = 0;
        // Never asks for more than is still missing, so whatever follows stays in the socket for
        // the next read. A final answer can thus be read by Answer() after a "100 Continue" was
        // taken here.
        for (ssize_t size; got < bytes && (size = recv(socket, answer.data() + got, bytes - got, 0)) > 0;)
            got += static_cast<size_t>(size);
        answer.resize(got);
        return answer;
    }
    /// Whatever the server has answered so far, without waiting; empty while it is still waiting for the request.
    std::string Answered() const
    {
        // Takes up to 1024 bytes out of the socket, so a later Answer() does not see them again. A
        // closed connection gives an empty text as well, just like one that is still waiting.
        char received[1024];
        const ssize_t size = recv(socket, received, sizeof received, MSG_DONTWAIT);
        return size > 0 ? std::string(received, static_cast<size_t>(size)) : "";
    }
    /// Waits up to `milliseconds` for the server to answer or close.
    bool WaitForAnswer(int milliseconds) const
    {
        // A close makes the socket readable too, which is why the result alone does not tell an
        // answer from an end. Nothing is read here, and 0 milliseconds only looks at the present
        // state.
        pollfd one{.fd = socket, .events = POLLIN, .revents = 0};
        return poll(&one, 1, milliseconds) > 0;
    }
    /// Waits for the whole answer, by its length: the server keeps a connection for the next request.
    std::string Answer() const { return Receive(false); }
    /// Waits for all that the server sends, up to the end of the connection.
    std::string UntilClosed() const { return Receive(true); }

private:
    // With `toTheEnd` the length check is skipped and reading goes on over several answers. When
    // the server closes or a minute passes without a byte, whatever has come so far is returned,
    // so callers must check the text itself.
    std::string Receive(bool toTheEnd) const
    {
        timeval patience{.tv_sec = 60, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::string answer;
        char received[1024];
        for (ssize_t size;
             (toTheEnd || !IsWholeAnswer(answer)) && (size = recv(socket, received, sizeof received, 0)) > 0;)
            answer.append(received, static_cast<size_t>(size));
        return answer;
    }

    int socket = -1;
};

/// Sends the body at `bytesASecond` until it is all sent or the server answers; gives how much went.
size_t SendAtPace(const SlowCaller& caller, std::string_view body, double bytesASecond)
{
    constexpr size_t PIECE = 256;
    const auto start = std::chrono::steady_clock::now();
    size_t sent = 0;
    while (sent < body.size()) {
        // The due time is reckoned from the start and not from the last piece, so delays do not
        // add up. At 200 bytes a second the second piece of 256 bytes is due after 1.28 s.
        const auto due = start + std::chrono::duration<double>(static_cast<double>(sent) / bytesASecond);
        // Rounded up, so that the wait does not end just before the piece is due. The clamp to 0
        // below matters when the sender is behind: a negative timeout would make poll wait without
        // end.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
        if (caller.WaitForAnswer(static_cast<int>(std::max<int64_t>(wait.count(), 0))))
            break;
        const std::string_view piece = body.substr(sent, PIECE);
        if (!caller.Send(piece))
            break;
        sent += piece.size();
    }
    return sent;
}

/// A signed form POST's whole text, and the length of its head.
std::pair<std::string, size_t> SignedRequest(const BackendProgram& backend, const std::string& path,
                                             const WebForm& form)
{
    // The signature covers the signing key followed by the encoded body, so the body is encoded
    // once and the very same bytes are signed, measured and sent.
    const std::string body = form.Encode();
    const std::string head = fmt::format("POST {} HTTP/1.1\r\nHost: {}\r\nX-SIGNATURE: {}\r\nContent-Type: "
                                         "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n",
                                         path, backend.ServerUrl().substr(std::string_view("http://").size()),
                                         Digest::Sha512(std::string(backend::DEFAULT_SIGNING_KEY) + body), body.size());
    // The head's length lets a test cut the text in two and send the body later, slowly or not at
    // all.
    return {head + body, head.size()};
}

/// A new player's device and token.
WebForm NewSession(const BackendProgram& backend)
{
    const Value player = Json::Parse(Fetch(LoadOptions(backend, "")).body).value();
    return WebForm().Add("device", player["device"].AsText()).Add("token", player["token"].AsText());
}

/// Seventy callers, more than the workers, who have sent `text` and no more; a chat poll is answered while all of them
/// still wait.
std::vector<std::unique_ptr<SlowCaller>> SlowCallersBesideAPoll(const BackendProgram& backend, std::string_view text)
{
    // The session is fetched before the slow callers connect, so that the poll is the only request
    // that has to get past them.
    const WebForm session = NewSession(backend);
    std::vector<std::unique_ptr<SlowCaller>> slow;
    for (int caller = 0; caller < 70; ++caller)
        slow.push_back(std::make_unique<SlowCaller>(backend.ServerUrl(), text));
    const auto poll = SignedPost(backend.ServerUrl() + "/chat/getMessages", session);
    EXPECT_TRUE(Fetch(poll).Succeeded());
    EXPECT_THAT(poll->Answer().body, HasSubstr(R"("status":)"));
    // Answered() does not wait, so this looks at the moment right after the poll's answer. Had the
    // slow callers been refused by then, the poll might have been served only because they were
    // gone.
    EXPECT_TRUE(std::ranges::all_of(slow, [](const auto& caller) { return caller->Answered().empty(); }))
        << "the poll was answered while the slow callers were still sending";
    // The callers are handed on alive, since their connections would close with the vector and the
    // tests go on to look at their end.
    return slow;
}

TEST(BackendProgram, CallersWhoNeverSendTheirBodyLeaveTheOthersAnswered)
{
    const ::TemporaryFolder folder;
    const BackendProgram backend(folder.Path(), ShortBounds());
    const auto slow = SlowCallersBesideAPoll(backend, PollHead("100"));
    // The head promises 100 bytes and none ever comes, so only the server's own time limit can
    // bring this answer.
    EXPECT_THAT(slow.front()->Answer(), HasSubstr(R"({"status":0,"error":1000})")) << "and refused in the end";
}

TEST(BackendProgram, BodiesTooLongToKeepOrThatAwaitTheirTurnLeaveTheOthersAnsweredToo)
{
    const ::TemporaryFolder folder;
    const BackendProgram backend(folder.Path(), ShortBounds());
    const std::string tooLong = PollHead("2000000");
    const std::string awaiting = "POST /chat/getMessages HTTP/1.1\r\nHost: backend\r\nExpect: 100-continue\r\n"
                                 "Content-Length: 100\r\n\r\n";
    const WebForm session = NewSession(backend);
    std::vector<std::unique_ptr<SlowCaller>> slow;
    // The two kinds alternate: even positions announce two million bytes, odd ones wait to be told
    // to go on. The loops below step by two and rely on that order.
    for (int caller = 0; caller < 70; ++caller) {
        slow.push_back(std::make_unique<SlowCaller>(backend.ServerUrl(), tooLong));
        slow.push_back(std::make_unique<SlowCaller>(backend.ServerUrl(), awaiting));
    }
    const auto poll = SignedPost(backend.ServerUrl() + "/chat/getMessages", session);
    EXPECT_TRUE(Fetch(poll).Succeeded());
    for (size_t caller = 0; caller < slow.size(); caller += 2)
        EXPECT_EQ(slow[caller]->Answered(), "") << "the poll was answered while the slow callers were still sending";
    const std::string goOn = "HTTP/1.1 100 Continue\r\n\r\n";
    // Those who wait for leave do get an interim answer. Next() reads exactly its length, so that
    // the refusal at the end of the test is still in the socket.
    for (size_t caller = 1; caller < slow.size(); caller += 2)
        EXPECT_EQ(slow[caller]->Next(goOn.size()), goOn);

    // An honest caller who waits to be told to go on is answered once, as if he had not waited.
    const auto [request, head] = SignedRequest(backend, "/chat/getMessages", session);
    const std::string told = "Expect: 100-continue\r\n";
    // Cutting the last 2 bytes of the head removes its blank line but keeps the end of the last
    // header. The extra header goes there, and a new blank line closes the head.
    const SlowCaller honest(backend.ServerUrl(), std::string(request.substr(0, head - 2)) + told + "\r\n");
    EXPECT_EQ(honest.Next(goOn.size()), goOn);
    honest.Send(std::string_view(request).substr(head));
    const std::string answer = honest.Answer();
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(answer, AllOf(HasSubstr(R"("status":)"), Not(HasSubstr(R"("error":1000)"))))
        << "its signed body came whole";

    EXPECT_THAT(slow.front()->Answer(), HasSubstr(R"({"status":0,"error":1000})")) << "and refused in the end";
    // The last caller is at an odd position, so this is one who was told to go on and never did.
    EXPECT_THAT(slow.back()->Answer(), HasSubstr(R"({"status":0,"error":1000})"));
}

TEST(BackendProgram, ALengthGivenTwiceIsRefusedWithoutWaitingForTheBody)
{
    // A worker would wait for the first length's worth, at whatever pace it came.
    const ::TemporaryFolder folder;
    const BackendProgram backend(folder.Path());
    // Both lengths are the same, and the request is refused all the same.
    const SlowCaller caller(backend.ServerUrl(), "POST /chat/getMessages HTTP/1.1\r\nHost: backend\r\n"
                                                 "Content-Length: 100\r\nContent-Length: 100\r\n\r\n");
    EXPECT_TRUE(caller.WaitForAnswer(5'000)) << "answered well within the 10 s that a body may take";
    EXPECT_THAT(caller.Answer(), HasSubstr(R"({"status":0,"error":1000})"));
}

TEST(BackendProgram, AChunkedBodyIsRefusedForItsLength)
{
    // A worker would read it, at whatever pace it came: enough of them would hold every worker.
    const ::TemporaryFolder folder;
    const BackendProgram backend(folder.Path());
    // The chunk of 5 bytes is complete, but the closing chunk of length 0 is missing. The answer
    // therefore has to come from the head alone, without waiting for the body's end.
    const SlowCaller caller(backend.ServerUrl(), "POST /chat/getMessages HTTP/1.1\r\nHost: backend\r\n"
                                                 "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n");
    EXPECT_THAT(caller.Answer(), HasSubstr("HTTP/1.1 411"));
}

TEST(BackendProgram, CallersWhoAreSlowToSendTheirHeadsLeaveTheOthersAnsweredAndAreCutOff)
{
    const ::TemporaryFolder folder;
    const BackendProgram backend(folder.Path(), ShortBounds());
    // The text is a request line without the blank line that ends a head, so the server cannot yet
    // know what is asked.
    const auto slow = SlowCallersBesideAPoll(backend, "POST /chat/getMessages HTTP/1.1\r\n");

    // A header line now and then would keep a connection alive for ever if only silence were cut off.
    for (int line = 0; line < 20 && !slow.back()->WaitForAnswer(300); ++line)
        for (const auto& caller : slow)
            caller->Send(fmt::format("X-Line-{}: {}\r\n", line, line));
    // The loop above sends a line about every 300 ms for at most 20 x 300 ms = 6 s, well past the
    // 2 s that a head is given here. A 408 therefore shows that the time runs from the head's
    // beginning and not from its last byte.
    for (const auto& caller : slow)
        EXPECT_THAT(caller->Answer(), HasSubstr("HTTP/1.1 408"));
}

TEST(BackendProgram, ASlowUploadIsStoredWhereASlowerBodyIsCutOff)
{
    const ::TemporaryFolder folder;
    const BackendProgram backend(folder.Path(), ShortBounds());
    const WebForm session = NewSession(backend);

    // A screenshot as the game sends it, of 60 KB, over a slow phone network: four times the grace.
    const std::string jpeg = "\xFF\xD8\xFF\xE0" + std::string(45'000, '\0');
    const auto [upload, uploadHead] =
        SignedRequest(backend, "/upload/screenshot", WebForm(session).Add("image", Base64::Encode(jpeg)));
    // Only the head goes out at once; SendAtPace sends the body afterwards, so its pace is what
    // the server judges.
    const SlowCaller uploader(backend.ServerUrl(), upload.substr(0, uploadHead));
    // Meanwhile a chat poll at a tenth of the least pace that is kept.
    const auto [poll, pollHead] =
        SignedRequest(backend, "/chat/getMessages", WebForm(session).Add("padding", std::string(5'000, 'x')));
    const SlowCaller poller(backend.ServerUrl(), poll.substr(0, pollHead));
    // The slow body goes out on a second thread, since both have to be on their way at the same
    // time. The text is captured by reference, which holds because the future is declared last,
    // and its destructor waits for the thread.
    auto pollSent = std::async(std::launch::async, [&, &poll = poll, pollHead = pollHead] {
        return SendAtPace(poller, std::string_view(poll).substr(pollHead), 200);
    });

    // At 15,000 bytes a second some 60,000 bytes take about 4 s, longer than the grace of 2 s. A
    // full count means that no answer came before the last byte.
    EXPECT_EQ(SendAtPace(uploader, std::string_view(upload).substr(uploadHead), 15'000), upload.size() - uploadHead);
    // At 200 bytes a second the 5,000 bytes of padding alone would take 25 s. Fewer bytes sent
    // than the body has means that the server answered in the middle.
    EXPECT_LT(pollSent.get(), poll.size() - pollHead);
    EXPECT_THAT(poller.Answer(), HasSubstr(R"({"status":0,"error":1000})"));
    const std::string answer = uploader.Answer();
    ASSERT_THAT(answer, HasSubstr("HTTP/1.1 200"));
    // The body begins 4 bytes after the start of the blank line. The picture is then fetched from
    // the URL in it, which shows that the upload was stored as it was sent, zero bytes included.
    const Value stored = Json::Parse(answer.substr(answer.find("\r\n\r\n") + 4)).value();
    const auto picture = WebRequest::Get(stored["url"].AsText());
    ASSERT_TRUE(Fetch(picture).Succeeded()) << answer;
    EXPECT_EQ(picture->Answer().body, jpeg);
}

TEST(BackendProgram, AnAddressMayHaveSoManyConnectionsOpenAtOnce)
{
    const ::TemporaryFolder folder;
    const BackendProgram backend(folder.Path(), {"--set", "server.connections_per_address=3"});
    // Three requests with their bodies outstanding fill the address's three places and cannot be
    // displaced as idle ones.
    std::vector<std::unique_ptr<SlowCaller>> open;
    for (int caller = 0; caller < 3; ++caller)
        open.push_back(std::make_unique<SlowCaller>(backend.ServerUrl(), PollHead("100")));

    const std::string page = "GET /options/photon HTTP/1.1\r\nHost: backend\r\n\r\n";
    // This caller is a temporary and closes at the end of the statement, so it holds no place for
    // the checks after it.
    EXPECT_THAT(SlowCaller(backend.ServerUrl(), page).Answer(), HasSubstr("HTTP/1.1 503"));
    EXPECT_THAT(SlowCaller(backend.ServerUrl(), page, "127.0.0.2").Answer(), HasSubstr("HTTP/1.1 200"))
        << "another address has its own";
    // These 100 bytes complete the announced body. They carry no signature, so the answer is an
    // error, but the request is over and its place can go to the next caller.
    open.back()->Send(std::string(100, 'x'));
    EXPECT_THAT(open.back()->Answer(), HasSubstr(R"({"status":0,"error":1000})"));
    EXPECT_THAT(SlowCaller(backend.ServerUrl(), page).Answer(), HasSubstr("HTTP/1.1 200")) << "once one is answered";
}

/// A request for a page, which takes no session.
constexpr std::string_view PAGE = "GET /options/photon HTTP/1.1\r\nHost: backend\r\n\r\n";

TEST(BackendProgram, AConnectionIsKeptForItsCallersNextRequests)
{
    const ::TemporaryFolder folder;
    const BackendProgram backend(folder.Path());
    const auto [poll, head] = SignedRequest(backend, "/chat/getMessages", NewSession(backend));
    const SlowCaller caller(backend.ServerUrl(), poll);
    EXPECT_THAT(caller.Answer(), AllOf(StartsWith("HTTP/1.1 200"), HasSubstr("\r\nKeep-Alive: timeout=5, max=1000\r\n"),
                                       HasSubstr(R"("status":)")));

    // Then three at once, the last of which asks to close: each is read by its own length.
    const std::string closing = "GET /options/photon HTTP/1.1\r\nHost: backend\r\nConnection: close\r\n\r\n";
    ASSERT_TRUE(caller.Send(poll + std::string(PAGE) + closing));
    // Reading to the end works only because the last request asks to close; without that header
    // the server would keep the connection and the read would wait for the idle limit.
    const std::string answers = caller.UntilClosed();
    std::vector<std::string> statuses;
    // Each status is cut to 12 characters, the length of "HTTP/1.1 200". The search goes on one
    // past the last hit, so it finds the following answer and not the same one.
    for (size_t at = answers.find("HTTP/1.1 "); at != answers.npos; at = answers.find("HTTP/1.1 ", at + 1))
        statuses.push_back(answers.substr(at, 12));
    EXPECT_THAT(statuses, testing::ElementsAre("HTTP/1.1 200", "HTTP/1.1 200", "HTTP/1.1 200")) << answers;
    EXPECT_THAT(answers.substr(answers.rfind("HTTP/1.1 ")), HasSubstr("\r\nConnection: close\r\n"));
}

TEST(BackendProgram, AKeptConnectionIsClosedWhenIdleAndCutOffWhenSlowToSendItsNextHead)
{
    const ::TemporaryFolder folder;
    // A head has 4 s and an idle connection 1 s. The gap between them lets the test tell which of
    // the two limits closed a connection.
    const BackendProgram backend(folder.Path(), ShortBounds(4, 2, 1));
    const SlowCaller slow(backend.ServerUrl(), PAGE);
    EXPECT_THAT(slow.Answer(), AllOf(StartsWith("HTTP/1.1 200"), Not(HasSubstr("Connection: close"))));
    const SlowCaller idle(backend.ServerUrl(), PAGE);
    EXPECT_THAT(idle.Answer(), AllOf(StartsWith("HTTP/1.1 200"), Not(HasSubstr("Connection: close"))));
    // With this one line the connection is no longer idle: a new request has begun, and the limit
    // for heads applies instead of the shorter one for idleness.
    slow.Send("GET /options/photon HTTP/1.1\r\n");

    // Kept after the slow one, the idle one still goes first: its time is well within a head's.
    ASSERT_TRUE(idle.WaitForAnswer(30'000));
    EXPECT_EQ(idle.UntilClosed(), "") << "closed without a word";
    // At this point about 1 s has gone by, while the head begun above may take 4 s.
    EXPECT_EQ(slow.Answered(), "") << "the slow one's head still had time";
    EXPECT_THAT(slow.UntilClosed(), HasSubstr("HTTP/1.1 408")) << "its next head has the time of a first one";
}

TEST(BackendProgram, AKeptConnectionIsClosedWhenIdleWithNoOtherCaller)
{
    // Its deadline is then the server's only one, and the worker that keeps it does not wake the reception for it.
    const ::TemporaryFolder folder;
    const BackendProgram backend(folder.Path(), ShortBounds());
    const SlowCaller alone(backend.ServerUrl(), PAGE);
    EXPECT_THAT(alone.Answer(), AllOf(StartsWith("HTTP/1.1 200"), Not(HasSubstr("Connection: close"))));
    ASSERT_TRUE(alone.WaitForAnswer(30'000));
    // The wait before this ends at a close as well as at an answer, so the empty text is what
    // shows that nothing was sent.
    EXPECT_EQ(alone.UntilClosed(), "") << "closed without a word";
}

TEST(BackendProgram, IdleKeptConnectionsGiveTheirPlacesToNewCallersOfTheirAddress)
{
    const ::TemporaryFolder folder;
    const BackendProgram backend(folder.Path(), {"--set", "server.connections_per_address=3"});
    std::vector<std::unique_ptr<SlowCaller>> kept;
    // Each caller gets his answer before the next one connects, so all three places are taken by
    // kept connections whose order of age is known.
    for (int caller = 0; caller < 3; ++caller) {
        kept.push_back(std::make_unique<SlowCaller>(backend.ServerUrl(), PAGE));
        EXPECT_THAT(kept.back()->Answer(), StartsWith("HTTP/1.1 200"));
    }
    // The first one, the longest kept, has his next request under way, which no newcomer takes from him.
    kept.front()->Send("GET /options/photon HTTP/1.1\r\n");

    // Two newcomers for the two places that are idle. They stay in the vector, so each needs a
    // place of its own and the second cannot reuse the first one's.
    std::vector<std::unique_ptr<SlowCaller>> newcomers;
    for (int caller = 0; caller < 2; ++caller) {
        newcomers.push_back(std::make_unique<SlowCaller>(backend.ServerUrl(), PAGE));
        EXPECT_THAT(newcomers.back()->Answer(), StartsWith("HTTP/1.1 200")) << caller;
    }
    for (int caller = 1; caller < 3; ++caller) {
        EXPECT_TRUE(kept[caller]->WaitForAnswer(5'000)) << caller;
        EXPECT_EQ(kept[caller]->UntilClosed(), "") << "closed without a word";
    }
    // Completes the head begun before the newcomers came. An answer to it shows that the
    // connection outlived them.
    kept.front()->Send("Host: backend\r\n\r\n");
    EXPECT_THAT(kept.front()->Answer(), StartsWith("HTTP/1.1 200"));
}

TEST(BackendProgram, ConnectionsThatSendNothingGiveTheirPlacesBeforeAKeptOne)
{
    const ::TemporaryFolder folder;
    const BackendProgram backend(folder.Path(), {"--set", "server.connections_per_address=3"});
    const SlowCaller bystander(backend.ServerUrl(), PAGE);
    EXPECT_THAT(bystander.Answer(), StartsWith("HTTP/1.1 200"));

    // A caller of the same address opens connection after connection, and sends nothing on any.
    std::vector<std::unique_ptr<SlowCaller>> silent;
    // With three places, the bystander and the first two silent callers fill the address. The
    // third then displaces silent[0] and the fourth silent[1], although the bystander has been
    // connected longest.
    for (int caller = 0; caller < 4; ++caller)
        silent.push_back(std::make_unique<SlowCaller>(backend.ServerUrl(), ""));
    EXPECT_EQ(silent[0]->UntilClosed(), "") << "the one silent for longest gave its place to a newer one";
    ASSERT_TRUE(bystander.Send(PAGE));
    EXPECT_THAT(bystander.Answer(), StartsWith("HTTP/1.1 200")) << "the kept connection stayed";
    EXPECT_THAT(SlowCaller(backend.ServerUrl(), PAGE).Answer(), StartsWith("HTTP/1.1 200")) << "a newcomer too";
    EXPECT_EQ(silent[1]->UntilClosed(), "");
}

TEST(BackendProgram, ANewCallerHasAPlaceWhenSilentConnectionsFillTheServer)
{
    const ::TemporaryFolder folder;
    BackendProgram backend(folder.Path(), {"--set", "server.connections=20"});
    // The silent callers come from two addresses in turn, and the newcomer below from a third. Its
    // place must therefore be taken from another address, as the limit here is the whole server's.
    std::vector<std::unique_ptr<SlowCaller>> silent;
    for (int caller = 0; caller < 20; ++caller)
        silent.push_back(std::make_unique<SlowCaller>(backend.ServerUrl(), "", caller % 2 ? "127.0.0.2" : "127.0.0.3"));
    EXPECT_THAT(SlowCaller(backend.ServerUrl(), PAGE).Answer(), StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(silent.front()->UntilClosed(), "") << "the one silent for longest gave its place";
    // A wait of 0 only looks: false means that the connection has neither been answered nor
    // closed.
    EXPECT_FALSE(silent.back()->WaitForAnswer(0)) << "the newest stays";

    // With every place taken by a caller whose request is under way, a newcomer is turned away.
    std::vector<std::unique_ptr<SlowCaller>> busy;
    // One more than the 20 places. The first 20 take the places that are free or held by silent
    // callers, and the last finds only requests that are under way.
    for (int caller = 0; caller < 21; ++caller)
        busy.push_back(std::make_unique<SlowCaller>(backend.ServerUrl(), PollHead("100")));
    EXPECT_THAT(busy.back()->Answer(), StartsWith("HTTP/1.1 503")) << backend.Output();
    EXPECT_TRUE(backend.WaitForLine("connections already (server.connections)"));
}

TEST(BackendProgram, ARequestWhoseEndOrFollowerIsInDoubtClosesItsConnection)
{
    const ::TemporaryFolder folder;
    const BackendProgram backend(folder.Path(), ShortBounds());
    // Each case is a request after which the server either cannot tell where the next one begins
    // or has no leave to keep the connection. `says` must appear in the answer; "\r\n" is in every
    // head, so that case asks for nothing more.
    const struct {
        std::string request;
        std::string_view status;
        /// HTTP/1.0 closes unless it asks not to, so its answer need not say so.
        std::string_view says = "\r\nConnection: close\r\n";
    } cases[] = {
        {"GET /options/photon HTTP/1.1 and more\r\nHost: backend\r\n\r\n", "HTTP/1.1 400"},
        {"GET /options/photon HTTP/1.1\r\nHost backend\r\n\r\n", "HTTP/1.1 400"},
        {"BREW /options/photon HTTP/1.1\r\nHost: backend\r\n\r\n", "HTTP/1.1 400"},
        {"GET /options/photon?" + std::string(9000, 'a') + " HTTP/1.1\r\nHost: backend\r\n\r\n", "HTTP/1.1 414"},
        {"GET /options/photon HTTP/1.0\r\nHost: backend\r\n\r\n", "HTTP/1.1 200", "\r\n"},
        {PollHead("5, 5") + "hello", "HTTP/1.1 400"},
        {"POST /chat/getMessages HTTP/1.1\r\nHost: backend\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
         "HTTP/1.1 411"},
    };
    // A body that stops short is cut at its time, which the others spend beside it.
    const SlowCaller cut(backend.ServerUrl(), PollHead("100") + "status=");
    for (const auto& [request, status, says] : cases) {
        // The request after it would be answered on a kept connection.
        const SlowCaller caller(backend.ServerUrl(), request + std::string(PAGE));
        // The read ends only when the server closes. The page request sent behind each case must
        // stay unanswered, because its beginning may belong to the doubtful request.
        const std::string answers = caller.UntilClosed();
        EXPECT_THAT(answers, AllOf(StartsWith(status), HasSubstr(says))) << request;
        // The search begins at 1 to pass over the first answer, which starts at 0.
        EXPECT_EQ(answers.find("HTTP/1.1 ", 1), answers.npos) << "one answer only: " << request;
    }
    // The missing 93 bytes might still arrive and would then be read as a new request, so this
    // connection must close although its status is 200.
    EXPECT_THAT(cut.UntilClosed(), AllOf(StartsWith("HTTP/1.1 200"), HasSubstr(R"("error":1000)"),
                                         HasSubstr("\r\nConnection: close\r\n")));
}

TEST(BackendProgram, ALengthThatIsNoLengthIsABadRequest)
{
    const ::TemporaryFolder folder;
    const BackendProgram backend(folder.Path());
    // Three ways to be no length: below zero, a number beyond the signed 64-bit range though it
    // would fit an unsigned one, and no digits at all.
    for (const char* length : {"-5", "12345678901234567890", "ten"}) {
        const SlowCaller caller(backend.ServerUrl(), PollHead(length));
        EXPECT_THAT(caller.Answer(), HasSubstr("HTTP/1.1 400")) << length;
    }
}

} // namespace
