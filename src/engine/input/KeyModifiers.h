#pragma once

namespace engine {

/// The keys held with a press, whichever of the left and right one it is.
enum class KeyModifiers : unsigned { None = 0, Shift = 1, Control = 2, Alt = 4, Command = 8 };

constexpr KeyModifiers operator|(KeyModifiers a, KeyModifiers b)
{
    return static_cast<KeyModifiers>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

namespace RawInput {

/// Those held now.
KeyModifiers HeldModifiers();

} // namespace RawInput

} // namespace engine
