#pragma once

#include "engine/base/Enum.h"
#include "engine/input/Key.h"
#include "game/Engine.h"

#include <array>
#include <utility>

NAMED_FLAGS(Modifiers, None = 0, CtrlLeft = 2, CtrlRight = 4, ShiftLeft = 8, ShiftRight = 16, AltLeft = 32,
            AltRight = 64);

/// A key chord for a debug behaviour to poll: a key that goes down while exactly these modifiers are held. Left and
/// right modifier keys count apart.
class DebugAction {
public:
    static constexpr std::array<std::pair<Key, Modifiers>, 6> CombinationsPairs = {{
        {Key::LeftControl, Modifiers::CtrlLeft},
        {Key::RightControl, Modifiers::CtrlRight},
        {Key::LeftShift, Modifiers::ShiftLeft},
        {Key::RightShift, Modifiers::ShiftRight},
        {Key::LeftAlt, Modifiers::AltLeft},
        {Key::RightAlt, Modifiers::AltRight},
    }};

    DebugAction() = default;
    DebugAction(Key key, Modifiers modifiers = Modifiers::None) : _key(key), _modifiers(modifiers) {}

    void Describe(Fields& field);

    /// A simulated press is used up by the read that reports it.
    bool IsDown(Modifiers held);

    /// The modifier keys that are held now.
    static Modifiers CheckModifiers();

    Key ChordKey() const { return _key; }

    bool IsSimulate = false;

private:
    Key _key = Key::None;
    Modifiers _modifiers = Modifiers::None;
    bool _enableKey = true;
};
