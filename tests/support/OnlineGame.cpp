/*
 * Plays the game as a separate program against a separate server program, both steered from the
 * test. OnlineBackend writes an options file into its folder and starts the server with it;
 * OnlineGame starts the game with that server's addresses and sends it script steps through
 * standard input. Hears checks the server's side by the lines it writes, and Plays checks the
 * game's side by a printed marker.
 */
#include "support/OnlineGame.h"

#include "engine/value/Json.h"

#include <algorithm>
#include <fstream>

namespace {

// Adds to the patch what lets a game reach the main menu undisturbed, and returns the file's path.
// The values set under `newProfile` replace the patch's own, while `dailyBattleBonus`, `flashSale`
// and `DiscountOfferItems` are filled in only where the patch leaves them out: `{"server":
// {"flashSale": {}}}` keeps its own flash sale.
std::string WriteOptions(const TemporaryFolder& folder, std::string_view patch)
{
    engine::Value options = engine::Json::Parse(patch).value();
    engine::Value& profile = options.AsDictionary()["server"];
    if (!profile.Has("newProfile"))
        profile.Set("newProfile", engine::Value::NewDictionary());
    profile.At("newProfile").Set("NickEntered", true);
    profile.At("newProfile")
        .Set("CompletedTutorials", engine::Json::Parse(R"({
        "battleTutorial": true, "enterName": true, "goToBattle": true,
        "vehicleUpgrade": true, "buyCamouflage": true, "buyVehicle": true})")
                                       .value());
    // Neither today's bonus nor a level award opens over the main menu that the games go on from.
    profile.At("newProfile")
        .Set("DailyBattleBonus",
             engine::Json::Parse(R"({"day": 1, "missed": 0, "isAvailable": false, "isAdsAvailable": false})").value());
    profile.At("newProfile").Set("LastLevelUpAward", 100);
    // And a run across midnight meets no new day's bonus.
    if (!profile.Has("dailyBattleBonus"))
        profile.Set("dailyBattleBonus", engine::Json::Parse(R"({"fixedDay": true})").value());

    // Nor the shipped sale and flash sale, whose window would cover the hangar, unless the patch names them.
    if (!profile.Has("flashSale"))
        profile.Set("flashSale", engine::Value());
    engine::Value& catalogue = options.AsDictionary()["options"];
    if (!catalogue.Has("DiscountOfferItems"))
        catalogue.Set("DiscountOfferItems", engine::Value());

    const std::filesystem::path file = folder.Path() / "options.json";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // server is started with its path.
    std::ofstream(file) << engine::Json::Write(options);
    return file;
}

std::vector<std::string> BackendArguments(const TemporaryFolder& folder, std::string_view optionsPatch,
                                          const std::vector<std::string>& settings)
{
    std::vector<std::string> arguments = {"--options", WriteOptions(folder, optionsPatch), "--set", "server.log=true"};
    for (const std::string& setting : settings)
        arguments.insert(arguments.end(), {"--set", setting});
    return arguments;
}

} // namespace

// `data` has to be constructed before `program`, whose arguments are built from its path.
OnlineBackend::OnlineBackend(std::string_view optionsPatch, const std::vector<std::string>& settings)
    : program(data.Path(), BackendArguments(data, optionsPatch, settings))
{
}

testing::AssertionResult OnlineBackend::Hears(std::initializer_list<std::string_view> parts)
{
    // A single line must hold all the parts, in whatever order.
    const auto fits = [&](const std::string& request) {
        return std::ranges::all_of(parts, [&](std::string_view part) { return request.find(part) != request.npos; });
    };
    while (std::ranges::none_of(requests, fits)) {
        const std::optional<std::string> line = program.ReadLine();
        if (!line)
            return testing::AssertionFailure() << program.Output();
        // Lines are kept, so a later call can still find a request that an earlier one read past,
        // or match the same one again.
        requests.push_back(*line);
    }
    return testing::AssertionSuccess();
}

OnlineGame::OnlineGame(const OnlineBackend& backend, std::string language, std::vector<std::string> arguments)
    : backend(backend), language(std::move(language)), arguments(std::move(arguments))
{
    // A new profile meets the terms of use in its first hangar, and accepts them.
    Start(R"(wait tappable Server_Europe/Button within 90
             tap Server_Europe/Button
             wait tappable AcceptBox/Wrapper/Window/Buttons/Accept within 90
             tap AcceptBox/Wrapper/Window/Buttons/Accept
             wait no object AcceptBox/Wrapper)");
}

void OnlineGame::Restart()
{
    // The server that he chose is kept in his data folder.
    program.reset();
    // The old program is gone by now, so the two don't share the data folder. With no server to
    // choose, the script is a blank line and the wait for the main menu.
    Start("");
}

void OnlineGame::Start(std::string_view choosingAServer)
{
    std::vector<std::string> all{"--headless",
                                 "--script",
                                 "-",
                                 "--language",
                                 language,
                                 "--data-dir",
                                 data.Path(),
                                 "--server",
                                 backend.Program().ServerUrl(),
                                 "--relay",
                                 backend.Program().RelayAddress(),
                                 "--set",
                                 "context=ProjectContext",
                                 "--set",
                                 "scene=LoadingScene"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    program.emplace("lumbrook-stage", std::move(all));
    EXPECT_TRUE(Plays(std::string(choosingAServer) + "\nwait tappable btnToBattle within 90"));
}

testing::AssertionResult OnlineGame::Plays(std::string_view steps)
{
    program->Send(steps);
    // The marker comes after the steps, so its line shows that the script got through them.
    // WaitForLine moves past it, and the next call waits for a marker of its own; steps that print
    // `[played]` themselves would end the wait early.
    program->Send(R"(print "[played]")");
    if (program->WaitForLine("[played]"))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << program->Output();
}
