#include "engine/base/Text.h"
#include "engine/value/Json.h"

#include <cstdint>
#include <cstdlib>

using namespace engine;

/// Whatever is accepted must be written so that it reads back the same, and any bytes written as a text must read back
/// as themselves, with U+FFFD for each stray byte.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto value = Json::Parse(bytes, &error);
    if (value ? Json::Parse(Json::Write(*value)) != value : error.empty())
        std::abort();
    const auto text = Json::Parse(Json::Write(Value(bytes)));
    if (!text || text->AsText() != Text::Encode(Text::Decode(bytes)))
        std::abort();
    return 0;
}
