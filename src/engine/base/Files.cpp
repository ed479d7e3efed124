/*
 * Reads, writes, lists and removes files, and keeps a folder to one running program at a time.
 * Most failures end in Fail(), which throws a FileError with the path and the system's message.
 * Write() fills a temporary file beside the target and renames it over the target; FolderLock,
 * once it holds the lock, clears away temporaries that earlier runs left behind. Files and folders
 * created here are open to their owner alone.
 */
#include "engine/base/Files.h"

#include "engine/base/Logger.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr mode_t OWNER_ONLY_FILE = 0600;
constexpr mode_t OWNER_ONLY_FOLDER = 0700;
constexpr std::string_view UNFINISHED_MARK = ".unfinished-";

// The default argument reads errno at the call itself, before formatting can change it. Pass a
// saved value if other system calls come between the failure and this.
[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno)
{
    throw FileError(fmt::format("Can't {} {}: {}", action, path.string(), std::generic_category().message(error)));
}

/// Closes a descriptor at the end of its scope.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : descriptor(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (IsOpen())
            close(descriptor);
    }

    bool IsOpen() const { return descriptor >= 0; }
    int Descriptor() const { return descriptor; }
    int Release() { return std::exchange(descriptor, -1); }

    bool WriteAll(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            const ssize_t written = write(descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR)
                return false;
            // A write may take only part of the bytes: after 4096 of 10000 the loop goes on with
            // 5904. An interrupted one returned -1, which counts as 0 here, and is tried again.
            bytes.remove_prefix(std::max<ssize_t>(written, 0));
        }
        return true;
    }

private:
    int descriptor;
};

/// Removes what writes that were killed half-way left directly in a folder.
void RemoveUnfinished(const fs::path& folder)
{
    // Call this only with the folder locked: a file that another running copy is still writing
    // looks just the same.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        if (entry.path().filename().native().find(UNFINISHED_MARK) != std::string::npos)
            fs::remove(entry.path(), ignored);
}

} // namespace

bool Files::Exists(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::string Files::Read(const fs::path& file)
{
    const OpenFile source(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!source.IsOpen())
        Fail("read", file);
    std::string bytes;
    char block[16384];
    while (const ssize_t count = read(source.Descriptor(), block, sizeof block)) {
        if (count > 0)
            bytes.append(block, count);
        else if (errno != EINTR)
            Fail("read", file);
    }
    return bytes;
}

std::optional<std::string> Files::TryRead(const fs::path& file)
{
    try {
        return Read(file);
    } catch (const FileError&) {
        // A missing file and one that can't be read look alike to the caller.
        return std::nullopt;
    }
}

void Files::Write(const fs::path& file, std::string_view bytes)
{
    MakeFolder(file.parent_path());
    // The temporary file is in the target's own folder because rename() can't cross file systems.
    // Readers find either the old content or the new, never a part.
    std::string unfinished = fmt::format("{}{}XXXXXX", file.string(), UNFINISHED_MARK);
    const OpenFile target(mkostemp(unfinished.data(), O_CLOEXEC));
    if (!target.IsOpen())
        Fail("write", file);
    // The bytes reach the disk before the name does, or a power cut could leave an empty file.
    if (!target.WriteAll(bytes) || fdatasync(target.Descriptor()) != 0 ||
        rename(unfinished.c_str(), file.c_str()) != 0) {
        // unlink() may change errno, so the cause is saved first.
        const int error = errno;
        unlink(unfinished.c_str());
        Fail("write", file, error);
    }
}

void Files::Append(const fs::path& file, std::string_view bytes)
{
    MakeFolder(file.parent_path());
    const OpenFile target(open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, OWNER_ONLY_FILE));
    if (!target.IsOpen() || !target.WriteAll(bytes))
        Fail("write", file);
}

bool Files::Remove(const fs::path& path)
{
    std::error_code error;
    const auto removed = fs::remove_all(path, error);
    if (error)
        Fail("remove", path, error.value());
    // A path that didn't exist is no error and gives false.
    return removed > 0;
}

void Files::MakeFolder(const fs::path& folder)
{
    fs::path reached;
    for (const fs::path& step : folder) {
        reached /= step;
        // Another thread or program may make the same folder between the check and mkdir(), so
        // EEXIST is accepted.
        if (!Exists(reached) && mkdir(reached.c_str(), OWNER_ONLY_FOLDER) != 0 && errno != EEXIST)
            Fail("make the folder", folder);
    }
    // Catches a file in the folder's place, which the loop takes for an existing step. An empty
    // path, the parent of a bare file name, passes.
    if (std::error_code ignored; !folder.empty() && !fs::is_directory(folder, ignored))
        Fail("make the folder", folder, ENOTDIR);
}

std::vector<fs::path> Files::List(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; entry != fs::recursive_directory_iterator(); entry.increment(error))
        if (entry->is_regular_file(error))
            files.push_back(entry->path());
    // The file system lists entries in no fixed order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

void Files::SetAside(const fs::path& file, std::string_view why)
{
    const fs::path aside = file.string() + ".damaged";
    std::error_code error;
    // Replaces an older ".damaged" file of the same name. A failure is only logged, so the file
    // may still be in its place afterwards.
    fs::rename(file, aside, error);
    const std::string outcome =
        error ? "can't be set aside: " + error.message() : "was set aside as " + aside.filename().string();
    Logger::Warning(fmt::format("{} is damaged ({}) and {}", file.string(), why, outcome));
}

std::optional<fs::path> Files::Inside(const fs::path& folder, std::string_view relative)
{
    std::string slashed(relative);
    std::ranges::replace(slashed, '\\', '/');
    const fs::path path(slashed);
    // An absolute path would replace `folder` in the join below, and system calls would end the
    // name at a zero byte. Only a whole ".." step is refused: "a..b" is a valid name. The file
    // need not exist.
    if (path.is_absolute() || slashed.find('\0') != std::string::npos ||
        std::find(path.begin(), path.end(), "..") != path.end())
        return std::nullopt;
    return folder / path;
}

FolderLock::FolderLock(const fs::path& folder)
{
    Files::MakeFolder(folder);
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        Fail("write to the folder", folder);
    OpenFile lock(open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, OWNER_ONLY_FILE));
    if (!lock.IsOpen())
        Fail("write to the folder", folder);
    // The lock belongs to this open descriptor and ends when it closes, even if the program is
    // killed. LOCK_NB fails at once instead of waiting for the other holder.
    if (flock(lock.Descriptor(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            throw FileError(fmt::format("The folder {} is in use by another running copy", folder.string()));
        Fail("lock the folder", folder);
    }
    RemoveUnfinished(folder);
    // Released last, so that an exception before this still closes the descriptor and gives up the
    // lock.
    descriptor = lock.Release();
}

FolderLock::~FolderLock()
{
    // Unlocks the folder. The ".lock" file stays, as removing it could let two programs lock
    // different files of that name.
    close(descriptor);
}

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp() replaces the X's in place with a unique ending and makes the folder.
    std::string name = fs::temp_directory_path() / "lumbrook-XXXXXX";
    if (!mkdtemp(name.data()))
        Fail("make the folder", name);
    path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    // A destructor must not throw, so what can't be removed is left behind.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

} // namespace engine
