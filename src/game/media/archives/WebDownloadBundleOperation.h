#pragma once

#include "game/media/archives/DownloadBundleOperation.h"

namespace engine {
class WebRequest;
}

/// Fetches a shipped archive by a request, which also reaches into a packed application.
class WebDownloadBundleOperation : public DownloadBundleOperation {
public:
    explicit WebDownloadBundleOperation(std::string bundleName);

    std::shared_ptr<Archive> Result() const override { return archive; }
    bool IsDone() const override;
    float Progress() const override { return IsDone() ? 1 : 0; }

private:
    Task<> DownloadAsyncInternal() override;

    std::shared_ptr<WebRequest> request;
    std::shared_ptr<Archive> archive;
};
