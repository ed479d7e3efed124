/*
 * Parses arbitrary bytes as button settings text; any escaping exception stops the fuzzer.
 */
#include "game/battle_ui/layout/ButtonSettingsJSON.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ButtonSettingsJSON::Parse({reinterpret_cast<const char*>(data), size});
    return 0;
}
