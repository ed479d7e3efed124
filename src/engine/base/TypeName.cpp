/*
 * Turns a type's mangled name into a readable one without the engine's namespaces, or keeps the
 * mangled one if that fails.
 */
#include "engine/base/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>

namespace engine {

std::string TypeName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = readable ? readable.get() : type.name();
    for (const std::string_view noise : {"engine::", "(anonymous namespace)::"}) {
        // The search resumes at `at` itself, where the erasing has moved what followed.
        for (auto at = name.find(noise); at != std::string::npos; at = name.find(noise, at))
            name.erase(at, noise.size());
    }
    return name;
}

} // namespace engine
