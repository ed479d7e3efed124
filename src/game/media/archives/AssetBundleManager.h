#pragma once

#include "game/Engine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class DownloadBundleOperation;

namespace engine {
class Archive;
class ArchiveManifest;
} // namespace engine

/// Loads the shipped archives with all that they depend on, and frees each when its last holder lets go.
namespace AssetBundleManager {

inline constexpr const char* ASSET_BUNDLE_MANIFEST_NAME = "AppBundles";

/// The name of one of this product's archives, or of a scene's: "Weapons" gives "lumbrook/weapons".
std::string ProductBundleName(std::string_view name);

/// The first call also loads the manifest and the two weapon archives, which stay for the whole run. It fails only
/// without a manifest: an archive that cannot be read is logged and counts as loaded, but `GetBundle` has none for it.
Task<> DownloadAssetBundleAsync(std::string bundleName);

/// Gives up one hold on an archive. The last one frees it, and gives up a hold on each of its dependencies.
void Unload(const std::string& bundleName, bool unloadAllLoadedObjects);

std::shared_ptr<Archive> GetBundle(const std::string& bundleName);

/// None before the first load.
std::shared_ptr<const ArchiveManifest> Manifest();

std::shared_ptr<DownloadBundleOperation> CreateDownloadBundleOperation(std::string bundleName);

/// Adds up what the queued loads still have to fetch. The shipped archives lie on the device, so it comes to 0.
Task<> CalculateAllDownloadSize();

/// In bytes, as far as the last `CalculateAllDownloadSize` found.
std::int64_t AllDownloadSize();

/// Whether `AllDownloadSize` has been added up since the last new archive was asked for.
bool AllDownloadSizeCalculated();

/// How much of `AllDownloadSize` the queued loads have fetched, in percent; 0 while nothing is known to be fetched.
float CalculateDownloadProgress();

} // namespace AssetBundleManager
