#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

/// The texts of one language, as lines of `key=text`. A backslash in a text is a line break.
namespace LanguageFile {

using Dictionary = std::unordered_map<std::string, std::string>;

/// Faulty lines and repeated keys are logged, with the language or the path, and passed over.
Dictionary Parse(std::string_view bytes, std::string_view language, std::string_view path);

} // namespace LanguageFile
