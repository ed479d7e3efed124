#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The last good answer of "/options/load", kept in the preferences without its secrets. It is no offline mode: it
/// feeds the hub's options values, and never a token, a time or a profile.
namespace ServerDataCache {

/// A failure is logged.
void Save(std::string_view answerText);

/// None if there is no copy, or it is more than a week old. Throws if the time of storing is damaged.
std::optional<std::string> Find();

} // namespace ServerDataCache
