/*
 * Polls a key chord: the caller gets the held modifiers from CheckModifiers and passes them to
 * IsDown.
 */
#include "game/devtools/kit/DebugAction.h"

#include "engine/content/Fields.h"
#include "engine/input/RawInput.h"

void DebugAction::Describe(Fields& field)
{
    field("_key", _key);
    field("_modifiers", _modifiers);
    field("_enableKey", _enableKey);
}

bool DebugAction::IsDown(Modifiers held)
{
    // Comes first, so a simulated press works even with _enableKey off.
    if (std::exchange(IsSimulate, false))
        return true;
    // Extra modifiers spoil the chord: CtrlLeft wanted, 2, doesn't equal CtrlLeft with ShiftLeft,
    // 10.
    return _enableKey && RawInput::WasPressed(_key) && held == _modifiers;
}

Modifiers DebugAction::CheckModifiers()
{
    Modifiers held = Modifiers::None;
    for (const auto& [key, flag] : CombinationsPairs) {
        if (RawInput::IsHeld(key))
            held |= flag;
    }
    return held;
}
