#pragma once

#include <string>

/// Whether another game is installed on the device.
namespace Corvane::Core::CorvaneOffer::CorvaneGamesInstallationChecker {

/// Whether the package manager has a launch intent for the package; a failure to ask gives false.
bool IsPackageInstalled(const std::string& packageName);

} // namespace Corvane::Core::CorvaneOffer::CorvaneGamesInstallationChecker
