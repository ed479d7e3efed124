#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

/// Where the player's files and the shipped ones are. Set them up before other threads start.
namespace engine::Folders {

/// $XDG_DATA_HOME/lumbrook, or ~/.local/share/lumbrook.
std::filesystem::path DefaultData();
/// Makes the data folder for its owner only, and holds it against other running copies.
/// Throws FileError if it can't be written or is held.
void OpenData(const std::filesystem::path& folder);
void CloseData();
/// Until a folder is opened this is a temporary one, so a test never touches the player's files.
std::filesystem::path Data();
/// For what can be fetched again; inside the data folder.
std::filesystem::path Cache();

/// The folder of the running program.
std::filesystem::path Program();
/// The nearest folder above the program that has `content/` or `CMakePresets.json` in it.
std::filesystem::path Project();
/// The folders that content is looked for in, in order: at first `content/`, then the build's `generated/`.
const std::vector<std::filesystem::path>& ContentRoots();
/// Puts a root before the others. A relative one, such as "tests/content", counts from Project().
void AddContentRoot(const std::filesystem::path& root);
void RemoveContentRoot(const std::filesystem::path& root);
/// The file or folder in the first root that has it. A backslash counts as "/"; ".." finds nothing.
std::optional<std::filesystem::path> FindContent(std::string_view relative);

} // namespace engine::Folders
