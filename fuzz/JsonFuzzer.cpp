#include "engine/value/Json.h"

#include <cstdint>
#include <cstdlib>

using namespace engine;

/// Whatever is accepted must be written so that it reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string error;
    const auto value = Json::Parse({reinterpret_cast<const char*>(data), size}, &error);
    if (value ? Json::Parse(Json::Write(*value)) != value : error.empty())
        std::abort();
    return 0;
}
