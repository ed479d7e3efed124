#pragma once

#include "game/Engine.h"

#include <cstdint>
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

    /// Neither kind of load sets one: they log what went wrong instead.
    virtual const std::string& Error() const { return error; }
    virtual void SetError(std::string text) { error = std::move(text); }
    bool HasError() const { return !Error().empty(); }

    /// In bytes, and 0 while unknown. The shipped archives are on the device already, so they have none to fetch.
    virtual std::int64_t Size() const { return 0; }
    virtual bool NeedDownload() const { return false; }
    virtual Task<> RetrieveSize();

    int refCount = 1; ///< How often the archive was asked for while this load was queued.

protected:
    /// Both kinds of load tell of a failure in the same words.
    static void ReportFailure(const std::string& why);

private:
    virtual Task<> DownloadAsyncInternal() = 0;

    std::string bundleName;
    std::string error;
};
