#pragma once

#include "engine/value/Value.h"

namespace backend {

/// Whether a unit's record waits for a module.
bool AwaitsModule(const engine::Value& unit);
/// The awaited module arrives: its level rises by one.
void ReceiveModule(engine::Value& unit);

} // namespace backend
