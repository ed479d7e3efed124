#pragma once

#include "game/Engine.h"

/// The player's own keys, in the preferences.
namespace SavedKeyMaps {

/// The key map that the key page edits.
inline constexpr int EDITABLE_CATEGORY = 1;

/// True until `EndFirstRun` has been called in this installation.
bool IsFirstRun();
void EndFirstRun();

void Save();
/// What is not stored stays as it is, and what is damaged gives way to the defaults.
void Load();

} // namespace SavedKeyMaps
