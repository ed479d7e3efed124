#pragma once

#include "game/media/archives/DownloadBundleOperation.h"

#include <optional>

/// Reads a shipped archive straight from its file, in place of a request. The manager makes web loads, which also
/// reach into a packed application; this one serves where the archives lie as plain files.
class FileDownloadBundleOperation : public DownloadBundleOperation {
public:
    using DownloadBundleOperation::DownloadBundleOperation;

    std::shared_ptr<Archive> Result() const override { return archive; }
    bool IsDone() const override { return done; }
    float Progress() const override { return done ? 1 : 0; }

private:
    Task<> DownloadAsyncInternal() override;

    bool done = false;
    std::shared_ptr<Archive> archive;
};
