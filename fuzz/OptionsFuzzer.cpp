#include "backend/game_server/OptionsDocument.h"
#include "engine/value/Json.h"
#include "support/OptionsReading.h"

#include <cstdlib>

// The input is a merge patch over the shipped document, so that a small one gets past the required sections.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Logger::SetPrinting(false);
    static const Value shipped = backend::OptionsDocument::Load({});
    static OptionsReading reading;
    [[maybe_unused]] static const int shutsDown = std::atexit([] { FrameLoop::Shutdown(); });

    const std::string text(data, data + size);
    const std::optional<Value> patch = Json::Parse(text);
    reading.Read(patch ? Json::Write(Json::MergePatch(shipped, *patch)) : text);
    return 0;
}
