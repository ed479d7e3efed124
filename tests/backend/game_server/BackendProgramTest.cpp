#include "support/BackendProgram.h"
#include "engine/base/Files.h"
#include "engine/device/Folders.h"
#include "engine/scene/FrameLoop.h"
#include "engine/value/Json.h"
#include "support/TestBackend.h"

#include <gmock/gmock.h>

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
        BackendProgram backend(folder.Path());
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
}

} // namespace
