#pragma once

#include <string>

namespace Project {

/// What lies between the server's stamps, which count from 1971, and Unix time.
inline constexpr double TIME_BUGFIX_1970_SECONDS = 31536000;

std::string InterfaceShortName();

} // namespace Project
