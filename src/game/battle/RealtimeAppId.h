#pragma once

#include "game/startup/Interface.h"

#include <string>

/// What a product is known by to the realtime service: the setting "relay.app_id", or else its own.
/// Throws for a product that has none.
std::string RealtimeAppId(Interface product);
