#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Its text is one line for a person: what failed, on which path, and why.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whole files. What is made here only its owner can read. Failures throw FileError.
namespace Files {

bool Exists(const std::filesystem::path& path);
std::string Read(const std::filesystem::path& file);
/// None if there is no such file or it can't be read.
std::optional<std::string> TryRead(const std::filesystem::path& file);
/// Replaces the file in one step, so that a kill leaves the old or the new one. Makes the folders that are missing.
void Write(const std::filesystem::path& file, std::string_view bytes);
void Append(const std::filesystem::path& file, std::string_view bytes);
/// Removes a file, or a folder with all that is in it. False if there was none.
bool Remove(const std::filesystem::path& path);
void MakeFolder(const std::filesystem::path& folder);
/// The files in a folder and below it, sorted; none if there is no such folder.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder);
/// Renames a damaged file to NAME.damaged and logs a warning. Never throws.
void SetAside(const std::filesystem::path& file, std::string_view why);
/// `folder / relative` for a name that comes from outside; none if it is absolute or has a ".." in it.
std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder, std::string_view relative);

} // namespace Files

/// Makes a folder and keeps other running copies out of it. The system lets go even if the process is killed.
class FolderLock {
public:
    /// Throws FileError if the folder can't be written or is held.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor;
};

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

    /// Writes a file in the folder, and gives its full path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const
    {
        Files::Write(path / name, bytes);
        return path / name;
    }

private:
    std::filesystem::path path;
};

} // namespace engine
