#pragma once

#include "engine/base/Event.h"

/// The input part of a frame: the devices are read, the widgets get their events, the poll handlers run, and then the
/// actions take their values.
namespace engine::InputFrame {

/// Raised once `RawInput` holds the new frame. It is the widgets' turn.
Event<>& DevicesRead();

/// Raised after the widgets' turn. On-screen controls write the touch controller here.
Event<>& Polled();

} // namespace engine::InputFrame
