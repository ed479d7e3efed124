#pragma once

#include "engine/base/Enum.h"

#include <array>
#include <string>

namespace engine {

/// Named as in the controller mappings, which give every make of pad the same layout.
NAMED_ENUM(PadControl, A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder, DpUp, DpDown,
           DpLeft, DpRight, LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger);

struct GamePad {
    int id = 0;
    std::string hardwareName;
    /// Without a dead zone. Up and right are positive.
    std::array<float, EnumNumber(PadControl::RightTrigger) + 1> values = {};

    float ValueOf(PadControl control) const { return values.at(EnumNumber(control)); }
};

} // namespace engine
