#pragma once

#include "engine/base/Logger.h"

namespace Http {

/// Writes to the log only for a player whose profile has the server logs switched on.
void DebugLine(std::string_view text, engine::LogLevel level = engine::LogLevel::Info);

} // namespace Http
