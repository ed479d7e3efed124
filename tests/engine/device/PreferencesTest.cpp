/*
 * Saves, damages and reloads the player's preferences in a temporary data folder, and checks the
 * lock on that folder and the lookup of content files. The fixture opens the folder before each
 * test, closes it afterwards and notes the level of each log entry. Preferences are kept in memory
 * between calls, so a test that wants to see what is on disk has to call Reload.
 */
#include "engine/device/Preferences.h"
#include "engine/base/Files.h"
#include "engine/base/Logger.h"
#include "engine/device/Folders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <sys/resource.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct PlayerFiles : testing::Test {
    // The order of the members matters: the paths are derived from home, and the listener writes
    // to logged, so it is declared after it and destroyed before it.
    TemporaryFolder home;
    fs::path data = home.Path() / "share/lumbrook";
    fs::path file = data / "preferences.json";
    std::vector<LogLevel> logged;
    LogListener listener{[this](const LogEntry& entry) { logged.push_back(entry.level); }};

    PlayerFiles() { Folders::OpenData(data); }
    ~PlayerFiles() override { Folders::CloseData(); }
};

TEST_F(PlayerFiles, SavedPreferencesComeBackWithTheirKinds)
{
    // These are awkward for JSON: quotes inside a key, infinity, which it has no number for, and a
    // byte that is not valid UTF-8.
    Preferences::SetInt("ключ \"1\"", -5);
    Preferences::SetFloat("whole", 2);
    Preferences::SetFloat("endless", INFINITY);
    Preferences::SetText("bytes", "\xFF\n");
    Preferences::SetText("deleted", "x");
    Preferences::Delete("deleted");
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("unsaved", 1);
    Preferences::Reload();

    EXPECT_EQ(Preferences::GetInt("ключ \"1\""), -5);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    // A whole number saved as a float is still a float after loading, so asking for an int gives
    // the fallback 7 and not 2.
    EXPECT_EQ(Preferences::GetInt("whole", 7), 7);
    EXPECT_EQ(Preferences::GetFloat("endless"), INFINITY);
    EXPECT_EQ(Preferences::GetText("bytes"), "\xFF\n");
    EXPECT_FALSE(Preferences::Has("deleted") || Preferences::Has("unsaved"));
    // The folder and the file are open to their owner alone.
    EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PlayerFiles, AKillInTheMiddleOfASaveLeavesTheOldPreferences)
{
    Preferences::SetText("options", "old");
    Preferences::Save();

    const auto dieWhileSaving = [] {
        // The system signals the process when its file reaches this size.
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        // The signal is turned into a kill, which leaves the process no chance to tidy up. The
        // 100,000 letters are far beyond the limit of 4096 bytes, so it strikes during the write.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        Preferences::SetText("options", std::string(100'000, 'n'));
        Preferences::Save();
    };
    // The lambda runs in a child process, so neither the limit nor the new text reaches this one.
    EXPECT_EXIT(dieWhileSaving(), testing::KilledBySignal(SIGKILL), "");

    // Whatever the killed save left behind has to be gone by the time the folder is listed below.
    Folders::OpenData(data);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetText("options"), "old");
    EXPECT_EQ(Files::List(data), (std::vector{data / ".lock", file}));
}

TEST_F(PlayerFiles, DamagedPreferencesAreSetAside)
{
    // The text is written after the folder was opened, so the test relies on preferences being
    // read at their first use. The 12 in the broken text is not salvaged: the caller gets its
    // fallback 3.
    Files::Write(file, "{\"gold\": 12");
    EXPECT_EQ(Preferences::GetInt("gold", 3), 3);
    EXPECT_EQ(logged, std::vector{LogLevel::Warning});
    EXPECT_EQ(Files::Read(data / "preferences.json.damaged"), "{\"gold\": 12");
}

TEST_F(PlayerFiles, AFailedSaveIsReportedAndTriedAgain)
{
    Preferences::SetInt("gold", 1);
    // A folder in the file's place makes the save fail.
    Files::MakeFolder(file);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(logged, std::vector{LogLevel::Error});
    Files::Remove(file);
    // Nothing was set since the failure, so the file appears only if the failed save left its
    // change pending.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_TRUE(Files::Exists(file));
}

TEST_F(PlayerFiles, AFolderThatIsHeldOrUnwritableIsRefused)
{
    EXPECT_THROW(FolderLock{data}, FileError);
    Folders::CloseData();
    // This lock is released at the end of the statement, so it does not stand in the way of the
    // next calls.
    EXPECT_NO_THROW(FolderLock{data});
    // The lock is a plain file, so no folder can be made inside it.
    EXPECT_THROW(Folders::OpenData(data / ".lock/inside"), FileError);
    EXPECT_THROW(Folders::OpenData("/proc"), FileError);
}

TEST_F(PlayerFiles, AnAddedContentRootComesFirstAndCannotBeLeft)
{
    Files::Write(data / "Texts/en.txt", "");
    Files::Write(home.Path() / "share/secret", "");
    EXPECT_TRUE(Files::Exists(Folders::Project() / "CMakePresets.json"));
    Folders::AddContentRoot(data);
    EXPECT_EQ(Folders::FindContent("Texts\\en.txt"), data / "Texts/en.txt");
    // The first path would lead to the secret file written above, which exists; it is refused
    // because it leaves the root.
    EXPECT_FALSE(Folders::FindContent("..\\secret") || Folders::FindContent("/etc/passwd"));
    // Content roots outlast the test, while this folder is about to be deleted.
    Folders::RemoveContentRoot(data);
}

} // namespace
} // namespace engine
