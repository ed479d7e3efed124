/*
 * Asks the engine's device layer whether a package is installed, and turns a standard exception
 * thrown on the way into a logged error and false.
 */
#include "game/services/offers/CorvaneGamesInstallationChecker.h"

#include "engine/device/Device.h"
#include "engine/device/HostSystem.h"
#include "game/core/logging/DT.h"

namespace Corvane::Core::CorvaneOffer::CorvaneGamesInstallationChecker {

bool IsPackageInstalled(const std::string& packageName)
{
    try {
        HostSystem::Call("getPackageManager");
        HostSystem::Call("getLaunchIntentForPackage");
        return Device::IsPackageInstalled(packageName);
    } catch (const std::exception& error) {
        DT::LogError("IsPackageInstalled exception: {0}", error.what());
        // To CheckGameInstallation a failed check looks like a missing game and uses up one of its
        // looks.
        return false;
    }
}

} // namespace Corvane::Core::CorvaneOffer::CorvaneGamesInstallationChecker
