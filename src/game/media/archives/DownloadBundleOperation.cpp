#include "game/media/archives/DownloadBundleOperation.h"

Task<> DownloadBundleOperation::DownloadAsync(std::function<void()> onComplete)
{
    co_await DownloadAsyncInternal();
    if (onComplete)
        onComplete();
}
