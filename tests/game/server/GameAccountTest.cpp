#include "support/BackendProgram.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(GameAccount, ASecondDeviceLogsInAndStaysThatPlayer)
{
    const ::TemporaryFolder serverData, firstDevice, secondDevice;
    const BackendProgram backend(serverData.Path());
    const auto play = [&](const ::TemporaryFolder& data, std::string_view script) {
        ChildProgram game("lumbrook-stage",
                          {"--headless", "--script", "-", "--language", "en", "--data-dir", data.Path(), "--server",
                           backend.ServerUrl(), "--relay", backend.RelayAddress(), "--set", "context=ProjectContext",
                           "--set", "scene=AccountDesk"});
        game.Send(script);
        EXPECT_EQ(game.Finish(), 0) << game.Output();
    };
    const std::string toTheForm = R"(wait tappable Server_Europe/Button
                                     tap Server_Europe/Button
                                     wait tappable Menu/Account
                                     tap Menu/Account
                                     wait tappable btnLogin
                                     tap GameAccount/Wrapper/Window/Body/Email
                                     type "wren@example.org"
                                    )";
    play(firstDevice, toTheForm + R"(tap btnPassRecovery
                                     submit password hedgerow
                                     wait log "The page answered 200"
                                     tap btnRegister
                                     wait text "Your address is registered.")");
    play(secondDevice, toTheForm + R"(expect log "Playing as Soldier2"
                                      tap Password
                                      type "hedgerow"
                                      tap btnLogin
                                      wait log "Playing as Soldier1 with 5000 silver")");
    play(secondDevice, R"(wait log "Playing as Soldier1")");
}

} // namespace
