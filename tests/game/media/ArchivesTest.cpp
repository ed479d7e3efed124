/*
 * Loads bundles from zip archives on disk and checks how shared dependencies are held and freed,
 * which components come out of an archive, and what is logged when one is damaged or missing. The
 * fixture puts a temporary content root in front of the shipped one, so that Pack can add archives
 * or replace shipped ones, which Load then brings in by way of the manifest. Much of the proof
 * lies in counting messages in the captured log. The last test checks how CacheManager lets its
 * entries expire.
 */
#include "engine/audio/LowPassFilter.h"
#include "engine/base/Files.h"
#include "engine/device/Folders.h"
#include "engine/device/Preferences.h"
#include "game/media/archives/BundleResourceManager.h"
#include "game/media/archives/CacheManager.h"
#include "game/media/archives/FileDownloadBundleOperation.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace {

using namespace AssetBundleManager;

// Runs frames until the task is over. An error of the load leaves this function as an exception,
// which the test of the damaged manifest catches.
void Load(const std::string& name)
{
    const Task<> load = DownloadAssetBundleAsync(name);
    ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
    load.Check();
}

/// Archives of the test's own, in front of the shipped ones.
class Archives : public testing::Test {
protected:
    Archives() { Folders::AddContentRoot(root.Path()); }

    void Pack(const std::string& name, const std::map<std::string, std::string>& files)
    {
        const engine::TemporaryFolder sources;
        for (const auto& [file, text] : files)
            sources.Write(file, text);
        // Writing an empty file creates the folders and yields the full path; the zip then takes
        // the place of that file.
        const std::string zip = root.Write("shipped/AppBundles/" + name, "");
        // Changing into the folder of the sources keeps its path out of the names of the entries,
        // and the shell expands the star to the files just written.
        const std::string command =
            fmt::format("cd '{}' && cmake -E tar cf '{}' --format=zip -- *", sources.Path().string(), zip);
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    engine::TemporaryFolder root;
    CapturedLog log;
};

TEST_F(Archives, TheFirstLoadBringsWhatTheHangarNeedsAndASecondBringsNothing)
{
    Load(ProductBundleName("Hangar_Lumbrook_Standart"));
    Load(ProductBundleName("Hangar_Lumbrook_Standart"));

    // The message means "Bundle loaded". Four is the hangar's own archive and the three that it
    // depends on, so the second load has added nothing.
    EXPECT_EQ(log.Count("Загружен бандл "), 4);
    for (const char* name :
         {"lumbrook/hangar_lumbrook_standart", "lumbrook/sprites", "lumbrook/battle_weapons", "lumbrook/weapons"})
        EXPECT_TRUE(GetBundle(name)) << name;
}

TEST_F(Archives, ASharedDependencyStaysUntilItsLastHolderGoes)
{
    // The archive a needs b, b needs c, and d needs c as well, so c has two holders once a and d
    // are loaded.
    Pack("AppBundles", {{"AssetBundleManifest.yaml", "{type: ArchiveManifest, archives: {a: [b], b: [c], d: [c]}}"}});
    for (const char* name : {"a", "b", "c", "d"})
        Pack(name, {{"note.txt", name}});

    Load("a");
    Load("d");
    // This frees a and b, while c stays readable because d still holds it.
    Unload("a", false);
    EXPECT_FALSE(GetBundle("b"));
    EXPECT_EQ(BundleResourceManager::LoadFromBundle<TextFile>("c", "note")->text, "c");

    Unload("d", false);
    EXPECT_FALSE(GetBundle("c"));
    // Loaded once for both of its holders, and unloaded once: the four unloads are those of a, b,
    // c and d.
    EXPECT_EQ(log.Count("Загружен бандл c"), 1);
    EXPECT_EQ(log.Count("Выгружен бандл "), 4);
}

TEST_F(Archives, ADamagedOneIsLoggedAndCanBeFreedButADamagedManifestFails)
{
    // The two letters begin a zip file, but nothing follows them, so it cannot be read as an
    // archive.
    const auto manifest = root.Write("shipped/AppBundles/AppBundles", "PK");
    EXPECT_THROW(Load("broken"), std::runtime_error);
    // With the damaged manifest gone the shipped one is found again, so the failure before must
    // not have been remembered.
    Files::Remove(manifest);

    root.Write("shipped/AppBundles/broken", "PK");
    Load("broken");
    EXPECT_EQ(log.Count("[BundleDownloadError] "), 2);
    EXPECT_FALSE(BundleResourceManager::LoadFromBundle<LowPassFilter>("broken"));
    // An archive that failed to load is still held under its name and has to be given back like a
    // good one.
    Unload("broken", true);
    EXPECT_TRUE(log.Has("Выгружен бандл broken"));
}

TEST_F(Archives, AWholeArchiveGivesTheComponentsThatItsTemplatesHave)
{
    Pack("lumbrook/weapons", {{"A.yaml", "{name: A, components: [LowPassFilter]}"},
                              {"B.yaml", "{name: B, components: [SoundListener]}"},
                              {"C.yaml", "{name: C, components: [LowPassFilter]}"}});
    // Nobody asks for the weapons by name here: they come as a dependency of the hangar, from the
    // archive packed above instead of the shipped one.
    Load("lumbrook/hangar_lumbrook_standart");

    const auto all = BundleResourceManager::LoadResourcesAsync<LowPassFilter>("weapons");
    const auto one = BundleResourceManager::LoadResourceAsync<LowPassFilter>("weapons", "C");
    const auto missing = BundleResourceManager::LoadResourceAsync<LowPassFilter>("weapons", "Z");
    RunFrames(5);
    // Templates A and C have a LowPassFilter and B has none, which leaves two, with C at index 1.
    ASSERT_EQ(all.Result().size(), 2u);
    EXPECT_EQ(all.Result(), BundleResourceManager::LoadResources<LowPassFilter>("weapons"));
    EXPECT_EQ(one.Result(), all.Result()[1]);
    EXPECT_FALSE(missing.Result());

    // The request is still under way when its archive is unloaded, so it must end with an empty
    // result instead of a component of a destroyed template.
    const auto cut = BundleResourceManager::LoadResourceAsync<LowPassFilter>("weapons", "A");
    // One call gives back one hold, and the archive may have several, so this repeats until it is
    // really gone.
    while (GetBundle("lumbrook/weapons"))
        Unload("lumbrook/weapons", true);
    RunFrames(3);
    EXPECT_FALSE(cut.Result());
    EXPECT_TRUE(log.Has("The template 'A' of the archive 'lumbrook/weapons' was destroyed before its LowPassFilter"));
}

TEST_F(Archives, ShippedOnesHaveNothingToDownload)
{
    Load(ProductBundleName("Hangar_Lumbrook_Standart"));
    // A load alone does not work out the sizes; that takes the separate task below.
    EXPECT_FALSE(AllDownloadSizeCalculated());

    const Task<> sizing = CalculateAllDownloadSize();
    ASSERT_TRUE(RunUntil([&] { return sizing.IsDone(); }));
    EXPECT_TRUE(AllDownloadSizeCalculated());
    EXPECT_EQ(AllDownloadSize(), 0);
    EXPECT_EQ(CalculateDownloadProgress(), 0);
}

TEST_F(Archives, AFileLoadReadsTheArchiveOrLogsWhyNot)
{
    Pack("lumbrook/weapons", {{"A.yaml", "{name: A, components: [LowPassFilter]}"}});
    root.Write("shipped/AppBundles/cut", "PK");
    const struct {
        const char* name;
        bool loads;
    } cases[] = {{"lumbrook/weapons", true}, {"cut", false}, {"missing", false}, {"../AppBundles/cut", false}};

    for (const auto& [name, loads] : cases) {
        FileDownloadBundleOperation operation(name);
        EXPECT_FALSE(operation.IsDone()) << name;
        const Task<> load = operation.DownloadAsync();
        ASSERT_TRUE(RunUntil([&] { return load.IsDone(); })) << name;
        EXPECT_TRUE(operation.IsDone()) << name;
        EXPECT_EQ(operation.Result() != nullptr, loads) << name;
        // A failed load counts as done, with a null result and a line in the log, but HasError
        // stays false. Callers have to look at the result.
        EXPECT_FALSE(operation.HasError()) << name;
    }
    // One line for each of the three cases that do not load.
    EXPECT_EQ(log.Count("[BundleDownloadError] "), 3);
}

TEST(CacheManager, KeepsAnEntryUntilItExpiresAndNeverOverwritesOne)
{
    // The length is given because the text would otherwise end at its first byte, a zero. Both
    // bytes have to survive being stored in the preferences.
    const std::string bytes("\0\xff", 2);
    CacheManager::Add("fresh", bytes, 1);
    // Were this to overwrite the entry, its lifetime of 0 would let the clearing below remove it.
    CacheManager::Add("fresh", "other", 0);
    CacheManager::Add("stale", "old", 0);
    EXPECT_EQ(CacheManager::Get("stale"), "old");

    CacheManager::ClearOutdatedCache();
    // Reading the preferences anew shows that the entry has gone from what was stored, not just
    // from memory.
    Preferences::Reload();
    EXPECT_FALSE(Preferences::Has("stale"));
    EXPECT_TRUE(CacheManager::Check("fresh"));
    EXPECT_EQ(CacheManager::Get("fresh"), bytes);

    // Lifetimes are counted in hours: 3601 seconds is one second more than the 1 given to this
    // entry.
    Time::SetNextFrameLength(3601);
    RunFrames();
    EXPECT_FALSE(CacheManager::Check("fresh"));
    EXPECT_EQ(CacheManager::Get("fresh"), "");
}

} // namespace
