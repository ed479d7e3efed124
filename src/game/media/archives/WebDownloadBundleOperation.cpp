/*
 * Creates the request for a shipped archive on construction, sends it when the download runs, then
 * opens the received body as an `Archive`, reporting a failure of either step.
 */
#include "game/media/archives/WebDownloadBundleOperation.h"

#include "engine/content/Archive.h"
#include "engine/content/ContentNode.h"
#include "engine/web/WebRequest.h"

WebDownloadBundleOperation::WebDownloadBundleOperation(std::string bundleName)
    : DownloadBundleOperation(std::move(bundleName)),
      request(WebRequest::Get(WebRequest::ShippedFileUrl("AppBundles/" + BundleName())))
{
}

bool WebDownloadBundleOperation::IsDone() const
{
    return request->IsDone();
}

Task<> WebDownloadBundleOperation::DownloadAsyncInternal()
{
    co_await request->Send();
    if (!request->Answer().Succeeded()) {
        ReportFailure(request->Answer().error);
        co_return;
    }

    // A body can arrive whole and still not open; `archive` then stays null although IsDone()
    // follows the request.
    try {
        archive = Archive::Open(BundleName(), request->Answer().body);
    } catch (const ContentError& damage) {
        ReportFailure(damage.what());
    }
}
