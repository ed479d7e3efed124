#pragma once

#include "game/Engine.h"
#include "game/server/http/Server.h"
#include "game/startup/Interface.h"

/// Knows where each product's servers are, and finds out under which of its domains a region can be reached.
/// The addresses are settings; see docs/server.md.
namespace DomainChecker {

struct Host {
    std::string Url() const { return protocol + "://" + name; }

    std::string protocol;
    std::string name; ///< Perhaps with a port.
};

bool HasServer(Interface product, WorldRegion region);

/// The primary host until a check has found another. Throws for a product or region that has no server.
Host CurrentHost(Interface product, WorldRegion region);
Host PrimaryHost(Interface product, WorldRegion region);

Routine CheckDomains(Interface product);

/// The current host without its first label. A numeric address stays whole.
std::string GetOnlyDomain(Interface product, WorldRegion region);

} // namespace DomainChecker
