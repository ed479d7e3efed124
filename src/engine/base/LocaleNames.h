#pragma once

#include <string>
#include <string_view>

namespace engine {

/// "Russian (Russia)" for "ru-RU" or "ru_RU". Empty for a locale that is not known.
std::string EnglishLocaleName(std::string_view locale);

} // namespace engine
