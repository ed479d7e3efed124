#pragma once

#include "backend/relay/Relay.h"
#include "engine/device/Config.h"

namespace backend {

/// The bad network that the settings "relay.delay" and "relay.loss" ask for.
inline RelayConditions ConfiguredConditions()
{
    const RelayConditions conditions{engine::Config::GetDouble("relay.delay"), engine::Config::GetDouble("relay.loss")};
    // Written so that "nan" fails too.
    if (!(conditions.delaySeconds >= 0 && conditions.loss >= 0 && conditions.loss <= 1))
        throw engine::ConfigError("relay.delay takes seconds, and relay.loss a share from 0 to 1");
    return conditions;
}

} // namespace backend
