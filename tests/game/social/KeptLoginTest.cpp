/*
 * Runs lumbrook-stage twice on one data folder for each network: the first run logs in through the
 * panel, the second must show the same user without it. Script lines sent to the child drive both
 * runs, and the exit code and the log judge them. The first run has to finish before the second
 * starts, as the folder is what carries the login over.
 */
#include "engine/device/Folders.h"
#include "support/ChildProgram.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

constexpr const char* PLATFORM_DEFINED = "[Social] Send AfterWebPlatformDefined";

std::vector<std::string> Arguments(const TemporaryFolder& folder)
{
    return {"--headless", "--fixed-step",
            "--data-dir", folder.Path(),
            "--script",   "-",
            "--set",      "context=ProjectContext",
            "--set",      "scene=LoadingScene",
            "--set",      "server.log=true",
            "--language", "ru"};
}

// The search goes on behind each match, so matches don't overlap: "aa" counts once in "aaa". The
// part must not be empty, or the same place would be found for ever.
size_t CountOf(const std::string& text, std::string_view part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// A login is kept in the data folder, so the next run has it back through the network's own kept session: no panel
// asks again, the requests name the user from the start, and the social tab shows him.
TEST(SocialNetworks, AKeptLoginComesBackAfterARestartWithoutItsPanel)
{
    const struct {
        const char* network;
        const char* item;
        const char* panel;
        const char* field;
        const char* user;
        const char* loggedInFirst; ///< What the network logs before the platform is settled, if it waits for it.
    } cases[] = {
        {"VK", "LoginItemVkontakte", "VkLoginPanel", "vkontakte=987", "Иван Петров", nullptr},
        {"OK", "LoginItemOdnoklassniki", "OkLoginPanel", "odnoklassniki=570000000101", "Светлана Морозова",
         "OnLoggedIn!"},
    };
    for (const auto& [network, item, panel, field, user, loggedInFirst] : cases) {
        SCOPED_TRACE(network);
        // Each network gets its own folder, so the login kept by the VK row can't show up in the
        // OK row. Declared before both children, it also outlives them.
        const TemporaryFolder folder;
        ChildProgram first("lumbrook-stage", Arguments(folder));
        first.Send("allow error \"socialService.IsLoggedIn\"");
        first.Send(fmt::format("include \"{}/tests/play/parts/hangar.play\"", engine::Folders::Project().string()));
        first.Send(fmt::format(R"(print "logging in"
            tap btnPullPanel
            sleep 1
            wait tappable btnSettings
            tap btnSettings
            tap btnSocials
            wait object Socials/Wrapper
            tap {0}/LoginGroup/btnLogin
            wait object {1} within 5
            tap {1}/Window/Allow
            wait log "{2}" within 20
            wait object MainMenu within 60
            quit)",
                               item, panel, field));
        // A failed ASSERT leaves the whole test, so the second run never starts on a folder
        // without a finished login.
        ASSERT_EQ(first.Finish(), 0) << first.Output();
        // With nobody logged in, the platform is settled once, after both networks have answered.
        const std::string beforeLogin = first.Output().substr(0, first.Output().find("logging in"));
        EXPECT_EQ(CountOf(beforeLogin, PLATFORM_DEFINED), 1u);

        ChildProgram second("lumbrook-stage", Arguments(folder));
        second.Send(fmt::format("include \"{}/tests/play/parts/no-sale.play\"", engine::Folders::Project().string()));
        second.Send(fmt::format(R"(allow error "socialService.IsLoggedIn"
            wait scene Hangar_Lumbrook_Standart within 60
            wait no object CorvaneSplashScreen/Wrapper within 30
            wait object MainMenu within 30
            wait log "{0}" within 20
            expect no object {1}
            tap btnPullPanel
            sleep 1
            wait tappable btnSettings
            tap btnSettings
            tap btnSocials
            wait object Socials/Wrapper
            wait text "{2}" within 10
            expect no object {1}
            quit)",
                                field, panel, user));
        ASSERT_EQ(second.Finish(), 0) << second.Output();
        EXPECT_EQ(CountOf(second.Output(), PLATFORM_DEFINED), 1u);
        // A missing line gives npos, the largest size_t. If the network never logged its login,
        // the comparison therefore fails; the platform's line is known to be there, because the
        // count above has just found it.
        if (loggedInFirst)
            EXPECT_LT(second.Output().find(loggedInFirst), second.Output().find(PLATFORM_DEFINED));
    }
}

} // namespace
