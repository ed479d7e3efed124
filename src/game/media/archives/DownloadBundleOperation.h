#pragma once

#include "game/Engine.h"

#include <memory>
#include <string>

namespace engine {
class Archive;
}

/// One load of an archive.
class DownloadBundleOperation : public Tracked {
public:
    explicit DownloadBundleOperation(std::string bundleName) : bundleName(std::move(bundleName)) {}

    const std::string& BundleName() const { return bundleName; }

    /// A failure shows only in the log and as a missing `Result`.
    Task<> DownloadAsync(std::function<void()> onComplete = {});

    virtual std::shared_ptr<Archive> Result() const = 0;
    virtual bool IsDone() const = 0;

    /// From 0 to 1.
    virtual float Progress() const = 0;

    int refCount = 1; ///< How often the archive was asked for while this load was queued.

private:
    virtual Task<> DownloadAsyncInternal() = 0;

    std::string bundleName;
};
