/*
 * Starts the game as a child process, sends it a script and takes exit code 0 as success. One
 * group of launches shares a data folder, so each start finds what the earlier ones stored; the
 * other gives every locale a fresh folder, so that nothing but the environment can decide the
 * language.
 */
#include "engine/base/Files.h"
#include "engine/device/Folders.h"
#include "game/ui/localisation/LanguageFile.h"
#include "support/ChildProgram.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

constexpr const char* PICK_SERVER = "wait tappable Server_Europe/Button within 60\ntap Server_Europe/Button\n";
constexpr const char* REACH_HANGAR = "wait scene Hangar_Lumbrook_Standart within 120\n";

/// Runs the whole game, several times on one data folder.
class Launch : public testing::Test {
protected:
    void Play(const std::string& script)
    {
        ChildProgram game("lumbrook", {"--headless", "--fixed-step", "--data-dir", folder.Path(), "--set",
                                       "server.log=true", "--script", "-"});
        game.Send(script);
        EXPECT_EQ(game.Finish(), 0) << game.Output();
    }

    // Lives as long as the test, so what one Play leaves on disk is there for the next.
    TemporaryFolder folder;
};

TEST_F(Launch, ChosenServerIsKeptUntilAStartFromTheCacheEndsAtItsBox)
{
    Play(std::string(PICK_SERVER) + REACH_HANGAR);
    // This script taps no server, so the hangar is reached only if the choice of the first run was
    // kept.
    Play(REACH_HANGAR);
    Play(R"(server stop
        allow error "[GameData]"
        wait text "Server data error" within 300
        expect log "Using cached game data."
        expect scene LoadingScene for 20
        expect no log "/player/save")");
    Play("wait object ServerChooser/Wrapper");
}

TEST(LaunchInALocale, StartsInTheLanguageOfTheSystem)
{
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {
        {"de_DE.UTF-8", "German"},  {"ja_JP.UTF-8", "Japanese"},   {"ko_KR.UTF-8", "Korean"},
        {"zh_CN.UTF-8", "Chinese"}, {"vi_VN.UTF-8", "Vietnamese"}, {"pt_BR.UTF-8", "Portuguese"},
        {"fr_FR.UTF-8", "French"},  {"it_IT.UTF-8", "Italian"},    {"es_ES.UTF-8", "Spanish"},
        {"kk_KZ.UTF-8", "Russian"}, {"uk_UA.UTF-8", "Russian"},    {"C", "English"},
        {"xx_YY.UTF-8", "English"},
    };
    // The children take the locale from these, as a program started from a shell does.
    const char* const before = std::getenv("LANG");
    // Copied because a later setenv may invalidate the pointer from getenv; afterwards that
    // pointer is only compared with null.
    const std::string kept = before ? before : "";
    // LC_ALL and LC_MESSAGES take precedence over LANG, so either would hide the locale under
    // test.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    for (const auto& [locale, language] : cases) {
        // The expected label comes from the shipped language file: for kk_KZ that is
        // shipped/Russian.txt.
        const std::string name = fmt::format("shipped/{}.txt", language);
        const auto texts =
            LanguageFile::Parse(engine::Files::Read(engine::Folders::FindContent(name).value()), language, name);
        setenv("LANG", locale, 1);
        TemporaryFolder folder;
        ChildProgram game("lumbrook", {"--headless", "--fixed-step", "--data-dir", folder.Path(), "--script", "-"});
        game.Send(fmt::format("wait text \"{}\" within 60", texts.at("lblChooseServer")));
        EXPECT_EQ(game.Finish(), 0) << locale << "\n" << game.Output();
    }
    if (before)
        setenv("LANG", kept.c_str(), 1);
    else
        unsetenv("LANG");
}

} // namespace
