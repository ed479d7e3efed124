#include "engine/scene/FrameLoop.h"
#include "engine/value/Json.h"
#include "support/HubServices.h"

#include <cstdlib>

/// Whatever the server says, reading it ends without an exception, and the profile can still be saved.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    [[maybe_unused]] static const int started = [] {
        Logger::SetPrinting(false);
        StartHubServices();
        return std::atexit([] { FrameLoop::Shutdown(); });
    }();

    const std::optional<Value> document = Json::Parse({reinterpret_cast<const char*>(data), size});
    if (!document)
        return 0;
    ProfileInfo& profile = *ProfileInfo::Instance();
    profile.socialActivity.clear();
    profile.LoadProfile(*document);
    profile.ApplyLoadedData(*document, 1);
    profile.ApplyProfileChanges(*document);
    if (!Json::Parse(profile.PrepareForSave()))
        std::abort();
    return 0;
}
