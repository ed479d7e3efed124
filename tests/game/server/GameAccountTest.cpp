/*
 * Runs the real game program against a real server program, with scripts that tap and type as a
 * player would. One device registers an address, a second logs in with it and becomes the first
 * player, and a later run on the second device finds that player still there. Server data and each
 * device's data live in separate folders, so the account can pass between the devices only through
 * the server.
 */
#include "support/BackendProgram.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(GameAccount, ASecondDeviceLogsInAndStaysThatPlayer)
{
    const ::TemporaryFolder serverData, firstDevice, secondDevice;
    const BackendProgram backend(serverData.Path());
    // Starts one game process, feeds it the script through its standard input and waits for it to
    // exit. Only the data folder outlives the call, so using a folder again means restarting the
    // game on the same device.
    const auto play = [&](const ::TemporaryFolder& data, std::string_view script) {
        ChildProgram game("lumbrook-stage",
                          {"--headless", "--script", "-", "--language", "en", "--data-dir", data.Path(), "--server",
                           backend.ServerUrl(), "--relay", backend.RelayAddress(), "--set", "context=ProjectContext",
                           "--set", "scene=AccountDesk"});
        game.Send(script);
        EXPECT_EQ(game.Finish(), 0) << game.Output();
    };
    // The way to the account form, shared by both devices. It ends with the address typed, and the
    // script joined to it goes on from there.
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
    // The first password is wrong by its last letter, and the player must stay Soldier2. One
    // Backspace and a "w" turn "hedgerox" into "hedgerow", which also shows that the field keeps
    // its text after the refusal.
    play(secondDevice, toTheForm + R"(expect log "Playing as Soldier2"
                                      tap Password
                                      type "hedgerox"
                                      tap btnLogin
                                      wait text "Wrong password."
                                      tap MessageBox/Wrapper/Window/btnOk
                                      expect log "Playing as Soldier2"
                                      tap Password
                                      key Backspace
                                      type "w"
                                      tap btnLogin
                                      wait log "Playing as Soldier1 with 5000 silver")");
    // No login in this run: Soldier1 must come from what the device stored. The address without an
    // "@" is refused and nothing is sent for a while; adding the sign to the same field lets the
    // report through.
    play(secondDevice, R"(wait log "Playing as Soldier1"
                          wait tappable Menu/Feedback
                          tap Menu/Feedback
                          tap FeedbackForm/Wrapper/Window/Body/Message
                          type "The bridge on the depot map can't be crossed."
                          tap FeedbackForm/Wrapper/Window/Body/Email
                          type "wren.example.org"
                          tap btnReport
                          wait text "Please enter a valid e-mail address."
                          tap MessageBox/Wrapper/Window/btnOk
                          expect no log "Feedback" for 1
                          tap FeedbackForm/Wrapper/Window/Body/Email
                          type "@"
                          tap btnReport
                          wait log "Feedback successfully submitted to the server.")");
}

} // namespace
