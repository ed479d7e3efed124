/*
 * Reads a shipped archive from the content folder on a worker and opens it, logging a failure
 * instead of throwing it.
 */
#include "game/media/archives/FileDownloadBundleOperation.h"

#include "engine/async/Worker.h"
#include "engine/base/Files.h"
#include "engine/content/Archive.h"
#include "engine/content/ContentNode.h"
#include "engine/device/Folders.h"

Task<> FileDownloadBundleOperation::DownloadAsyncInternal()
{
    const std::string relative = "shipped/AppBundles/" + BundleName();
    const std::optional<std::filesystem::path> file = Folders::FindContent(relative);
    std::optional<std::string> bytes;
    // The worker gets its own copy of the path.
    if (file)
        bytes = co_await OnWorker([path = *file] { return Files::TryRead(path); });

    if (!bytes)
        ReportFailure("cannot read " + relative);
    else
        try {
            archive = Archive::Open(BundleName(), std::move(*bytes));
        } catch (const ContentError& damage) {
            ReportFailure(damage.what());
        }
    // Set after a failure as well, so done alone does not mean that there is an archive.
    done = true;
}
