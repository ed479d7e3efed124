#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A class's name as people write it, without the engine's namespace: "Sprite", "Http::Manager".
std::string TypeName(const std::type_info& type);

} // namespace engine
