#include "engine/device/Folders.h"

#include "engine/base/Files.h"

#include <cstdlib>
#include <memory>

namespace engine::Folders {

namespace fs = std::filesystem;

namespace {

struct DataFolder {
    fs::path path;
    std::unique_ptr<FolderLock> lock;
};

DataFolder& OpenedData()
{
    static DataFolder* const folder = new DataFolder;
    return *folder;
}

/// Generators and tests may lie below the top of the build.
fs::path BuildFolder()
{
    for (fs::path folder = Program(); folder.has_relative_path(); folder = folder.parent_path())
        if (Files::Exists(folder / "CMakeCache.txt"))
            return folder;
    return Program();
}

std::vector<fs::path>& Roots()
{
    static auto* const roots = new std::vector<fs::path>{Project() / "content", BuildFolder() / "generated"};
    return *roots;
}

fs::path FromEnvironment(const char* variable)
{
    const char* const value = std::getenv(variable);
    return value ? value : "";
}

} // namespace

fs::path DefaultData()
{
    if (const fs::path shared = FromEnvironment("XDG_DATA_HOME"); shared.is_absolute())
        return shared / "lumbrook";
    if (const fs::path home = FromEnvironment("HOME"); !home.empty())
        return home / ".local/share/lumbrook";
    throw FileError("There is no home folder to keep the game's data in: name one with --data-dir");
}

void OpenData(const fs::path& folder)
{
    if (folder.empty())
        throw FileError("The data folder has no name");
    CloseData();
    OpenedData() = {fs::absolute(folder), std::make_unique<FolderLock>(folder)};
}

void CloseData()
{
    OpenedData() = {};
}

fs::path Data()
{
    if (OpenedData().lock)
        return OpenedData().path;
    static const TemporaryFolder temporary;
    return temporary.Path();
}

fs::path Cache()
{
    const fs::path cache = Data() / "cache";
    Files::MakeFolder(cache);
    return cache;
}

fs::path Program()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path Project()
{
    // The search starts above the build, which may have folders of any name in it.
    const fs::path build = BuildFolder();
    const fs::path start = Files::Exists(build / "CMakeCache.txt") ? build.parent_path() : build;
    for (fs::path folder = start; folder.has_relative_path(); folder = folder.parent_path())
        if (Files::Exists(folder / "content") || Files::Exists(folder / "CMakePresets.json"))
            return folder;
    return Program();
}

const std::vector<fs::path>& ContentRoots()
{
    return Roots();
}

void AddContentRoot(const fs::path& root)
{
    const fs::path whole = Project() / root;
    RemoveContentRoot(whole);
    Roots().insert(Roots().begin(), whole);
}

void RemoveContentRoot(const fs::path& root)
{
    std::erase(Roots(), Project() / root);
}

std::optional<fs::path> FindContent(std::string_view relative)
{
    for (const fs::path& root : Roots())
        if (const auto path = Files::Inside(root, relative); path && Files::Exists(*path))
            return path;
    return std::nullopt;
}

} // namespace engine::Folders
