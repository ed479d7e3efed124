/*
 * Content archives are mounted from memory into PhysicsFS, each under its own name, so a file's
 * path there is "NAME/path". `Open` mounts the bytes and enters the archive in the shared list
 * `openArchives`; `Close`, which the destructor also calls, undoes both. `ReadFile` reads from
 * whatever is mounted, while `LoadTemplate` goes through `Resources` with a path that `PathOf`
 * puts under `ROOT`. `ArchiveManifest` works apart from this, on names alone.
 */
#include "engine/content/Archive.h"

#include "engine/content/Fields.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <physfs.h>

// PhysicsFS 3.0 miscounts the users of a mounted block of memory, and never frees its own 128 bytes for it.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name that the leak checker looks for
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libphysfs";
}

namespace engine {

REGISTER_ASSET(ArchiveManifest);

namespace {

// Allocated and never freed, so that an archive destroyed late, during the program's exit, still
// finds the list when `Close` takes it out.
auto& openArchives = *new std::vector<const Archive*>;

// PhysicsFS clears its error code when it is asked for, so call this once, straight after the call
// that failed.
const char* LastError()
{
    return PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
}

// Goes into folders recursively and collects full paths from the mount point. Files whose name
// starts with a dot are skipped, but folders so named are still entered.
void ListFiles(const std::string& folder, std::vector<std::string>& paths)
{
    const std::unique_ptr<char*, decltype(&PHYSFS_freeList)> names(PHYSFS_enumerateFiles(folder.c_str()),
                                                                   PHYSFS_freeList);
    for (char** name = names.get(); name && *name; ++name) {
        const std::string path = fmt::format("{}/{}", folder, *name);
        PHYSFS_Stat facts{};
        if (PHYSFS_stat(path.c_str(), &facts) && facts.filetype == PHYSFS_FILETYPE_DIRECTORY)
            ListFiles(path, paths);
        else if (**name != '.')
            paths.push_back(path);
    }
}

} // namespace

Archive::Archive(std::string name, std::string bytes) : name(std::move(name)), bytes(std::move(bytes)) {}

Archive::~Archive()
{
    Close(true);
}

std::shared_ptr<Archive> Archive::Open(std::string name, std::string bytes)
{
    if (std::ranges::find(openArchives, name, &Archive::name) != openArchives.end())
        throw ContentError(fmt::format("The archive '{}' is open already", name));

    // The bytes move into the archive before they are mounted, since PhysicsFS reads from that
    // memory until the unmount and is given no function to free it. If mounting fails, `isOpen` is
    // still false, so the destructor leaves the list and the mounts alone.
    const std::shared_ptr<Archive> archive(new Archive(std::move(name), std::move(bytes)));
    const char* const mountPoint = archive->name.c_str();
    if ((!PHYSFS_isInit() && !PHYSFS_init(nullptr)) ||
        !PHYSFS_mountMemory(archive->bytes.data(), archive->bytes.size(), nullptr, mountPoint, mountPoint, 1))
        throw ContentError(fmt::format("The archive '{}' cannot be read: {}", archive->name, LastError()));

    archive->isOpen = true;
    openArchives.push_back(archive.get());
    return archive;
}

const std::vector<const Archive*>& Archive::AllOpen()
{
    return openArchives;
}

std::optional<std::string> Archive::ReadFile(std::string_view path)
{
    // With no archive open PhysicsFS may not be initialised yet, so it isn't asked.
    if (openArchives.empty())
        return std::nullopt;
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(PHYSFS_openRead(std::string(path).c_str()),
                                                                     PHYSFS_close);
    if (!file)
        return std::nullopt;

    // In pieces, since a damaged archive may claim any length.
    std::string contents;
    std::array<char, 16384> piece{};
    // A count of 0 is the end of the file and ends the loop; a negative one is a failure.
    while (const PHYSFS_sint64 count = PHYSFS_readBytes(file.get(), piece.data(), piece.size())) {
        if (count < 0)
            throw ContentError(fmt::format("{}{} cannot be read: {}", ROOT, path, LastError()));
        contents.append(piece.data(), count);
    }
    return contents;
}

std::vector<std::string> Archive::AssetNames() const
{
    std::vector<std::string> assets;
    if (isOpen)
        ListFiles(name, assets);
    // In the archive "Hangar", "Hangar/Doors/Big.yaml" becomes "Doors/Big". Two files that differ
    // only in their extension give the same name twice.
    for (std::string& asset : assets)
        asset = std::filesystem::path(asset.substr(name.size() + 1)).replace_extension().generic_string();
    std::erase_if(assets, [](const std::string& asset) { return asset.starts_with("Scenes/"); });
    std::ranges::sort(assets);
    return assets;
}

std::string Archive::PathOf(std::string_view asset) const
{
    return fmt::format("{}{}/{}", ROOT, name, asset);
}

Ref<SceneObject> Archive::LoadTemplate(std::string_view asset) const
{
    return isOpen ? Resources::LoadTemplate(PathOf(asset)) : nullptr;
}

void Archive::Close(bool keepLoaded)
{
    // Only the first call does anything, so the destructor may follow an explicit `Close`.
    if (!std::exchange(isOpen, false))
        return;
    std::erase(openArchives, this);
    PHYSFS_unmount(name.c_str());
    // For "Hangar" this is "archives/Hangar/". The closing slash keeps it from also being the
    // start of paths in "Hangar2".
    if (!keepLoaded)
        Resources::Forget(PathOf(""));
}

void ArchiveManifest::Describe(Fields& field)
{
    field("archives", archives);
}

std::vector<std::string> ArchiveManifest::AllDependencies(std::string_view archive) const
{
    // The list is its own queue: it grows while the index walks it, which iterators would not
    // survive. The archive itself stands first so that a cycle can't add it again, and is removed
    // at the end. If A needs B, and B needs A and C, the list grows from A to A, B, C, and the
    // result is B, C.
    std::vector<std::string> all = {std::string(archive)};
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (const std::string& needed : DirectDependencies(all[i])) {
            if (std::ranges::find(all, needed) == all.end())
                all.push_back(needed);
        }
    }
    all.erase(all.begin());
    return all;
}

} // namespace engine
