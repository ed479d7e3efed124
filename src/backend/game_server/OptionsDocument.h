#pragma once

#include "engine/value/Value.h"

#include <filesystem>

/// Everything that configures the game and its server, put together from the files under `content/backend/`.
namespace backend::OptionsDocument {

/// The shipped document, with the JSON merge patch of `patchFile` over it unless that is empty.
/// Throws with the file's name on one that is missing or malformed.
engine::Value Load(const std::filesystem::path& patchFile);

/// Throws a `FileError` that says why, when the patch is no object or names at its top level what the document lacks.
void CheckPatch(const engine::Value& document, const engine::Value& patch);

/// Each folder is a dictionary, and each JSON file the member of its name up to the first dot. So "GameData.json"
/// and "GameData.battle.json" merge into one member.
engine::Value Assemble(const std::filesystem::path& folder);

} // namespace backend::OptionsDocument
