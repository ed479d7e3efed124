#include "support/BackendProgram.h"
#include "engine/base/Files.h"
#include "engine/device/Folders.h"
#include "engine/scene/FrameLoop.h"
#include "engine/value/Json.h"
#include "support/TestBackend.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace engine;
using testing::HasSubstr;
using testing::Not;

namespace {

WebRequest::Pointer LoadOptions(const BackendProgram& backend, const std::string& device)
{
    return SignedPost(backend.ServerUrl() + "/options/load", WebForm().Add("device", device));
}

TEST(BackendProgram, TheDocumentedCurlExampleWorks)
{
    const ::TemporaryFolder folder;
    BackendProgram backend(folder / "data");
    const std::string page = Files::Read(Folders::Project() / "docs/backend.md");
    const size_t start = page.find("```sh\n") + 6;
    const auto script = folder.Write("example.sh", page.substr(start, page.find("```", start) - start));

    const auto output = folder / "output";
    EXPECT_EQ(
        std::system(
            fmt::format("SERVER={} bash '{}' >'{}'", backend.ServerUrl(), script.string(), output.string()).c_str()),
        0);
    EXPECT_THAT(Files::Read(output), HasSubstr(R"({"status":1,)"));
}

TEST(BackendProgram, AKillAmidRequestsLosesNothingThatWasAcknowledged)
{
    const ::TemporaryFolder folder;
    std::vector<WebRequest::Pointer> requests;
    {
        BackendProgram backend(folder.Path(), {"--set", "server.new_players_per_hour=200"});
        for (int count = 0; count < 200; ++count)
            requests.emplace_back(LoadOptions(backend, ""))->Send();
        while (std::ranges::count_if(requests, &WebRequest::IsDone) < 20)
            FrameLoop::RunFrame();
        backend.Kill();
        backend.Wait();
        while (!std::ranges::all_of(requests, &WebRequest::IsDone))
            FrameLoop::RunFrame();
    }

    const BackendProgram restarted(folder.Path());
    std::erase_if(requests, [](const auto& request) { return !request->Answer().Succeeded(); });
    EXPECT_GE(requests.size(), 20u);
    for (const auto& request : requests) {
        const Value before = Json::Parse(request->Answer().body).value();
        const Value after = Json::Parse(Fetch(LoadOptions(restarted, before["device"].AsText())).body).value();
        EXPECT_EQ(after["device"], before["device"]);
        EXPECT_EQ(after["playerId"], before["playerId"]);
    }
}

TEST(BackendProgram, StopsCleanlyWhileAnAnswerIsHeldBack)
{
    const ::TemporaryFolder folder;
    BackendProgram backend(folder.Path(), {"--set", "server.faults=POST * late 3600", "--set", "server.log=true"});
    LoadOptions(backend, "")->Send();
    ASSERT_TRUE(backend.WaitForLine("POST /options/load"));
    backend.Kill(SIGTERM);
    EXPECT_EQ(backend.Wait(), 0) << backend.Output();
}

TEST(BackendProgram, SaysInOneLineWhyItCannotStart)
{
    const ::TemporaryFolder folder;
    const BackendProgram first(folder / "first");
    const std::string takenPort = first.ServerUrl().substr(first.ServerUrl().rfind(':') + 1);
    const std::pair<std::string, std::string> cases[] = {
        {"--port=" + takenPort, "cannot listen"},
        {"--options=" + folder.Write("bad.json", "{").string(), "bad.json"},
        {"--options=" + folder.Write("astray.json", R"({"GameData": {"battleDuration": 40}})").string(),
         R"(put "GameData" inside "options")"},
        {"--set=server.faults=explode", "is no fault"},
        {"--loud", "--loud"},
    };
    for (const auto& [argument, reason] : cases) {
        ChildProgram second("lumbrook-backend", {"--data-dir", folder / "second", argument});
        EXPECT_EQ(second.Wait(), 2) << argument;
        EXPECT_THAT(second.Output(), HasSubstr(reason));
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
        backend.Kill(SIGTERM);
        ASSERT_EQ(backend.Wait(), 0);
    }
    const auto database = folder / "server.sqlite";
    const std::string damaged(5000, 'x');
    Files::Write(database, damaged);

    ChildProgram refused("lumbrook-backend", {"--data-dir", folder.Path()});
    EXPECT_EQ(refused.Wait(), 2);
    EXPECT_THAT(refused.Output(), HasSubstr(database.string() + " is damaged"));
    EXPECT_THAT(refused.Output(), HasSubstr("--set server.fresh_database=true"));
    EXPECT_EQ(Files::Read(database), damaged);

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

    const BackendProgram onLoopback(folder / "loopback");
    const BackendProgram withKeys(folder / "keyed",
                                  {"--listen", "0.0.0.0", "--set", "store.key=ours", "--set", "ads.key=theirs"});
    EXPECT_TRUE(Fetch(LoadOptions(withKeys, "")).Succeeded());
    EXPECT_THAT(onLoopback.Output() + withKeys.Output(), Not(HasSubstr("with the default")));
}

/// A connection to the program that sends the request's head and then nothing, as long as it lives.
class SlowCaller {
public:
    SlowCaller(const std::string& serverUrl, std::string_view length)
    {
        const std::string hostAndPort = serverUrl.substr(serverUrl.find("//") + 2);
        const size_t colon = hostAndPort.rfind(':');
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(hostAndPort.substr(colon + 1)))};
        inet_pton(AF_INET, hostAndPort.substr(0, colon).c_str(), &address.sin_addr);
        socket = ::socket(AF_INET, SOCK_STREAM, 0);
        if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot reach the backend");
        const std::string head = fmt::format(
            "POST /chat/getMessages HTTP/1.1\r\nHost: {}\r\nContent-Length: {}\r\n\r\n", hostAndPort, length);
        if (send(socket, head.data(), head.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(head.size()))
            throw std::runtime_error("cannot send the head");
    }
    ~SlowCaller() { close(socket); }
    SlowCaller(const SlowCaller&) = delete;
    SlowCaller& operator=(const SlowCaller&) = delete;

    /// Whatever the server has answered so far, without waiting; empty while it is still waiting for the body.
    std::string Answered() const
    {
        char received[1024];
        const ssize_t size = recv(socket, received, sizeof received, MSG_DONTWAIT);
        return size > 0 ? std::string(received, static_cast<size_t>(size)) : "";
    }
    /// Waits for the whole answer, up to the end of the connection.
    std::string Answer() const
    {
        timeval patience{.tv_sec = 30, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::string answer;
        char received[1024];
        for (ssize_t size; (size = recv(socket, received, sizeof received, 0)) > 0;)
            answer.append(received, static_cast<size_t>(size));
        return answer;
    }

private:
    int socket = -1;
};

TEST(BackendProgram, CallersWhoNeverSendTheirBodyLeaveTheOthersAnswered)
{
    const ::TemporaryFolder folder;
    const BackendProgram backend(folder.Path());
    const Value player = Json::Parse(Fetch(LoadOptions(backend, "")).body).value();

    std::vector<std::unique_ptr<SlowCaller>> slow;
    for (int caller = 0; caller < 40; ++caller)
        slow.push_back(std::make_unique<SlowCaller>(backend.ServerUrl(), "100"));
    const auto poll =
        SignedPost(backend.ServerUrl() + "/chat/getMessages",
                   WebForm().Add("device", player["device"].AsText()).Add("token", player["token"].AsText()));
    EXPECT_TRUE(Fetch(poll).Succeeded());
    EXPECT_THAT(poll->Answer().body, HasSubstr(R"("status":)"));
    EXPECT_TRUE(std::ranges::all_of(slow, [](const auto& caller) { return caller->Answered().empty(); }))
        << "the poll was answered before the slow callers gave up";
    EXPECT_THAT(slow.front()->Answer(), HasSubstr(R"({"status":0,"error":1000})")) << "and refused in the end";
}

TEST(BackendProgram, ALengthThatIsNoLengthIsABadRequest)
{
    const ::TemporaryFolder folder;
    const BackendProgram backend(folder.Path());
    for (const char* length : {"-5", "12345678901234567890", "ten"}) {
        const SlowCaller caller(backend.ServerUrl(), length);
        EXPECT_THAT(caller.Answer(), HasSubstr("HTTP/1.1 400")) << length;
    }
}

} // namespace
