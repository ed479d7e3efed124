#pragma once

#include "engine/realtime/wire/Protocol.h"

namespace engine::protocol {

PropertyList EncodeProperties(const Properties& properties);

/// Leaves out the values that do not decode.
Properties DecodeProperties(const PropertyList& list);

} // namespace engine::protocol
