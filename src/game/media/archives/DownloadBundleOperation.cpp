#include "game/media/archives/DownloadBundleOperation.h"

#include "game/core/logging/Log.h"

Task<> DownloadBundleOperation::DownloadAsync(std::function<void()> onComplete)
{
    co_await DownloadAsyncInternal();
    if (onComplete)
        onComplete();
}

Task<> DownloadBundleOperation::RetrieveSize()
{
    // A shipped archive's size is known without asking anybody, and nothing is downloaded for it.
    co_return;
}

void DownloadBundleOperation::ReportFailure(const std::string& why)
{
    Log::Error("[BundleDownloadError] " + why);
}
