/*
 * Loads archives together with their dependencies and counts how often each is held. A request
 * puts operations on downloadQueue, Run moves each result into loadedBundles, and Unload takes the
 * counts down again. The manifest must be there before anything is queued, since it names the
 * dependencies. All state is shared by the callers and has no lock.
 */
#include "game/media/archives/AssetBundleManager.h"

#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/content/Archive.h"
#include "game/media/archives/WebDownloadBundleOperation.h"
#include "game/startup/GameData.h"

#include <algorithm>
#include <map>
#include <ranges>

namespace AssetBundleManager {

namespace {

using Operation = std::shared_ptr<DownloadBundleOperation>;

constexpr const char* ALWAYS_INCLUDED_BUNDLES[] = {"weapons", "battle_weapons"};
// Level 22 still loads one archive at a time; from 23 on they overlap.
constexpr int LAST_SEQUENTIAL_SDK_LEVEL = 22;

struct AssetBundleRef {
    std::shared_ptr<Archive> bundle; ///< None if it could not be read.
    std::vector<std::string> dependencies;
    // Starts with the count the operation gathered in the queue; Unload frees the archive when it
    // reaches 0.
    int refCount;
};

std::shared_ptr<const ArchiveManifest> manifest;
std::map<std::string, AssetBundleRef> loadedBundles;
std::vector<Operation> downloadQueue; ///< The last one starts first, so dependencies start before those who need them.
// Covers the loads of all callers, not just those of one request.
int operationsInProgress = 0;
std::int64_t allDownloadSize = 0;
bool allDownloadSizeCalculated = false;

Task<> LoadManifest()
{
    const Operation operation = CreateDownloadBundleOperation(ASSET_BUNDLE_MANIFEST_NAME);
    co_await operation->DownloadAsync();

    if (const std::shared_ptr<Archive> archive = operation->Result()) {
        manifest = archive->Load<ArchiveManifest>("AssetBundleManifest");
        // True closes the archive but keeps what was loaded from it, so the manifest stays usable;
        // compare the negated flag in Unload.
        archive->Close(true);
    }
    if (!manifest)
        throw std::runtime_error("Can't load AssetBundleManifest");
}

/// An archive is counted once for each path that leads to it; `Unload` walks the same paths.
void QueueWithDependencies(const std::string& bundleName)
{
    // Pushed before its dependencies, which thus land nearer the end and are taken first. If A
    // needs B, the queue is A, B and B starts first.
    downloadQueue.push_back(CreateDownloadBundleOperation(bundleName));

    for (const std::string& needed : manifest->AllDependencies(bundleName)) {
        const auto fromTop = std::views::reverse(downloadQueue);
        const auto queued = std::ranges::find(fromTop, needed, &DownloadBundleOperation::BundleName);

        // A dependency that is already loaded or queued gains a hold instead of a second load. The
        // iterators are used before the recursive call, whose push_back could invalidate them.
        if (const auto loaded = loadedBundles.find(needed); loaded != loadedBundles.end())
            ++loaded->second.refCount;
        else if (queued != fromTop.end())
            ++(*queued)->refCount;
        else
            QueueWithDependencies(needed);
    }
}

void QueueProductBundles()
{
    for (const char* shortName : ALWAYS_INCLUDED_BUNDLES) {
        const std::string name = ProductBundleName(shortName);
        if (!loadedBundles.contains(name))
            QueueWithDependencies(name);
    }
}

Task<> Run(Operation operation)
{
    ++operationsInProgress;
    co_await operation->DownloadAsync();

    const std::string& name = operation->BundleName();
    // The entry is made even if the result is empty, so a failed archive also counts as loaded and
    // its dependencies can still be released by Unload.
    loadedBundles.emplace(name,
                          AssetBundleRef{operation->Result(), manifest->AllDependencies(name), operation->refCount});
    --operationsInProgress;
    Logger::Info("Загружен бандл " + name);
}

} // namespace

std::string ProductBundleName(std::string_view name)
{
    return Text::Lower(fmt::format("{}/{}", GameData::CurInterface(), name));
}

Task<> DownloadAssetBundleAsync(std::string bundleName)
{
    // Later calls find the manifest set and skip this.
    if (!manifest)
        co_await LoadManifest();

    QueueProductBundles();
    if (loadedBundles.contains(bundleName))
        co_return;
    // A new archive makes the last total outdated, so it has to be calculated again.
    allDownloadSizeCalculated = false;
    QueueWithDependencies(bundleName);

    const bool inParallel = GameData::GetSDKLevel() > LAST_SEQUENTIAL_SDK_LEVEL;
    while (!downloadQueue.empty()) {
        const Operation operation = downloadQueue.back();
        downloadQueue.pop_back();

        // Run raises operationsInProgress before its first wait, so a load that is not awaited
        // here is still seen by the wait below.
        const Task<> load = Run(operation);
        if (!inParallel)
            co_await load;
    }
    // Needed for parallel loading, where the queue empties long before the archives are ready. It
    // also waits for loads started by other calls.
    co_await Until([] { return operationsInProgress == 0; });
}

void Unload(const std::string& bundleName, bool unloadAllLoadedObjects)
{
    const auto entry = loadedBundles.find(bundleName);
    if (entry == loadedBundles.end() || --entry->second.refCount > 0)
        return;

    // Moved out before the erase, because the list of dependencies is still needed for the loop
    // below, and the recursive calls change the map themselves.
    const AssetBundleRef freed = std::move(entry->second);
    loadedBundles.erase(entry);
    if (freed.bundle)
        freed.bundle->Close(!unloadAllLoadedObjects);
    Logger::Info("Выгружен бандл " + bundleName);

    for (const std::string& needed : freed.dependencies)
        Unload(needed, unloadAllLoadedObjects);
}

std::shared_ptr<Archive> GetBundle(const std::string& bundleName)
{
    const auto entry = loadedBundles.find(bundleName);
    // None means either that the archive is not loaded or that it could not be read.
    return entry == loadedBundles.end() ? nullptr : entry->second.bundle;
}

std::shared_ptr<const ArchiveManifest> Manifest()
{
    return manifest;
}

Operation CreateDownloadBundleOperation(std::string bundleName)
{
    return std::make_shared<WebDownloadBundleOperation>(std::move(bundleName));
}

Task<> CalculateAllDownloadSize()
{
    allDownloadSize = 0;
    // The queue may change while a size is being asked for.
    const std::vector<Operation> queued = downloadQueue;
    for (const Operation& operation : std::views::reverse(queued)) {
        if (!operation->NeedDownload())
            continue;
        // The size is only asked for here, so it must be awaited before it is added.
        co_await operation->RetrieveSize();
        allDownloadSize += operation->Size();
    }
    allDownloadSizeCalculated = true;
}

std::int64_t AllDownloadSize()
{
    return allDownloadSize;
}

bool AllDownloadSizeCalculated()
{
    return allDownloadSizeCalculated;
}

float CalculateDownloadProgress()
{
    // Also keeps the division below from dividing by zero. With a total of 200, a queued load of
    // 100 bytes at 0.5 gives 50 / 200 * 100 = 25.
    if (allDownloadSize <= 0)
        return 0;

    std::int64_t fetched = 0;
    for (const Operation& operation : downloadQueue)
        fetched += ToLong(operation->Progress() * static_cast<double>(operation->Size()));
    return static_cast<float>(static_cast<double>(fetched) / static_cast<double>(allDownloadSize) * 100);
}

} // namespace AssetBundleManager
