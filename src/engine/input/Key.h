#pragma once

#include "engine/base/Enum.h"

namespace engine {

/// A key by its place on the keyboard, named after the US layout: W A S D stay under the left hand in any language.
NAMED_ENUM(Key, None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Alpha0, Alpha1,
           Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11,
           F12, Return, Escape, Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon,
           Quote, BackQuote, Comma, Period, Slash, CapsLock, Insert, Delete, Home, End, PageUp, PageDown, LeftArrow,
           RightArrow, UpArrow, DownArrow, LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, Keypad0,
           Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, KeypadPeriod, KeypadDivide,
           KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter, LeftCommand, RightCommand);

} // namespace engine
