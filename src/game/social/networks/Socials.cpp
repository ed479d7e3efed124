/*
 * Keeps the networks by name, with the built-in ones registered ahead of any other.
 */
#include "game/social/networks/Socials.h"

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"

namespace Socials::Core {
namespace {

OrderedMap<std::string, std::shared_ptr<ISocial>> networks;
bool initialized = false;

} // namespace

void Initialize()
{
    // The flag is set before the first registration because RegisterNetwork calls Initialize
    // again. Set afterwards, the two would call each other without end.
    if (std::exchange(initialized, true))
        return;
    RegisterNetwork("Facebook", std::make_shared<Facebook>());
    RegisterNetwork("GooglePlay", std::make_shared<GooglePlay>());
}

bool RegisterNetwork(const std::string& name, std::shared_ptr<ISocial> network)
{
    // Makes "Facebook" a duplicate even when this is the first call from outside.
    Initialize();
    if (!networks.TryAdd(name, std::move(network))) {
        Logger::Warning("Social network '" + name + "' already registered");
        return false;
    }
    Logger::Info("Register new social network '" + name + "'");
    return true;
}

std::vector<std::string> RegisteredKeys()
{
    Initialize();
    return networks.Keys();
}

} // namespace Socials::Core
