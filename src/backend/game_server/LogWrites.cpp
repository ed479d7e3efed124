#include "backend/game_server/LogWrites.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

namespace backend {

namespace {

/// Each frame of the log is a head of this size and then its page, and SQLite writes the two apart: a commit of 10
/// pages would be 20 calls into the kernel, each of which also stamps the file's time.
constexpr int FRAME_HEAD_BYTES = 24;
/// Where a frame's head holds the size of the database, in pages, after the commit that the frame ends; 0 in the
/// other frames of the commit.
constexpr int COMMIT_SIZE_AT = 4;
constexpr int COMMIT_SIZE_BYTES = 4;
/// The most that the system's file system writes in one call: a longer write is cut short there, and told as a full
/// disk. A commit of more (some 30 pages of 4 kB) is written in parts.
constexpr size_t MOST_HELD_BYTES = (size_t{1} << 17) - 1;

/// The system's file system, under ours.
sqlite3_vfs* System(sqlite3_vfs* joining)
{
    return static_cast<sqlite3_vfs*>(joining->pAppData);
}

/// The log of one connection. A write that begins a frame which ends no commit is held, and so is every write that
/// continues what is held; what is held goes to the file as one write with the page of the commit's last frame,
/// before any other call on the file, or once it is large. SQLite tells the other connections and programs of a
/// commit only after its writes have returned, and they read none of its frames before, so nobody can miss what is
/// held; a process killed meanwhile loses a commit that had not returned, as it would between two writes.
/// The head of a commit's last frame is held only behind the frames before it: alone, it may be a head that SQLite
/// writes again with its checksum mended, with no page to follow it.
struct LogFile : sqlite3_file {
    /// The file as the system opened it, in the memory that SQLite gave for this one, after it.
    sqlite3_file* system = nullptr;
    std::vector<char> held;
    sqlite3_int64 heldAt = 0;
    bool heldEndsCommit = false;

    int Flush()
    {
        if (held.empty())
            return SQLITE_OK;
        const int code = system->pMethods->xWrite(system, held.data(), static_cast<int>(held.size()), heldAt);
        // A failed write is told once, as the system's own would be, and SQLite undoes the commit that it was of.
        held.clear();
        return code;
    }

    void Hold(const char* bytes, int count, sqlite3_int64 offset)
    {
        if (held.empty()) {
            heldAt = offset;
            held.reserve(MOST_HELD_BYTES);
        }
        held.insert(held.end(), bytes, bytes + count);
    }

    int Write(const void* data, int count, sqlite3_int64 offset)
    {
        const auto* bytes = static_cast<const char*>(data);
        if (!held.empty() && (offset != heldAt + static_cast<sqlite3_int64>(held.size()) ||
                              held.size() + static_cast<size_t>(count) > MOST_HELD_BYTES)) {
            if (const int code = Flush(); code != SQLITE_OK)
                return code;
        }
        if (count == FRAME_HEAD_BYTES) {
            const bool endsCommit = std::any_of(bytes + COMMIT_SIZE_AT, bytes + COMMIT_SIZE_AT + COMMIT_SIZE_BYTES,
                                                [](char byte) { return byte != 0; });
            if (endsCommit && held.empty())
                return system->pMethods->xWrite(system, data, count, offset);
            Hold(bytes, count, offset);
            heldEndsCommit = endsCommit;
            return SQLITE_OK;
        }
        if (held.empty())
            return system->pMethods->xWrite(system, data, count, offset);
        Hold(bytes, count, offset);
        return heldEndsCommit ? Flush() : SQLITE_OK;
    }
};

LogFile& Log(sqlite3_file* file)
{
    return *static_cast<LogFile*>(file);
}

sqlite3_file* System(sqlite3_file* file)
{
    return Log(file).system;
}

/// Runs a call of the system's file after the held writes, which it may read, size, sync or lock.
template <typename Call>
int AfterHeld(sqlite3_file* file, Call call)
{
    if (const int code = Log(file).Flush(); code != SQLITE_OK)
        return code;
    return call(System(file));
}

constexpr size_t SYSTEM_FILE_AT =
    (sizeof(LogFile) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

int Close(sqlite3_file* file)
{
    LogFile& log = Log(file);
    const int flushed = log.Flush();
    const int closed = log.system->pMethods->xClose(log.system);
    log.~LogFile();
    return flushed != SQLITE_OK ? flushed : closed;
}

const sqlite3_io_methods LOG_METHODS = {
    .iVersion = 3,
    .xClose = Close,
    .xRead =
        [](sqlite3_file* file, void* into, int count, sqlite3_int64 offset) {
            return AfterHeld(
                file, [&](sqlite3_file* system) { return system->pMethods->xRead(system, into, count, offset); });
        },
    .xWrite = [](sqlite3_file* file, const void* data, int count,
                 sqlite3_int64 offset) { return Log(file).Write(data, count, offset); },
    .xTruncate =
        [](sqlite3_file* file, sqlite3_int64 size) {
            return AfterHeld(file, [&](sqlite3_file* system) { return system->pMethods->xTruncate(system, size); });
        },
    .xSync =
        [](sqlite3_file* file, int flags) {
            return AfterHeld(file, [&](sqlite3_file* system) { return system->pMethods->xSync(system, flags); });
        },
    .xFileSize =
        [](sqlite3_file* file, sqlite3_int64* size) {
            return AfterHeld(file, [&](sqlite3_file* system) { return system->pMethods->xFileSize(system, size); });
        },
    .xLock =
        [](sqlite3_file* file, int level) {
            return AfterHeld(file, [&](sqlite3_file* system) { return system->pMethods->xLock(system, level); });
        },
    .xUnlock =
        [](sqlite3_file* file, int level) {
            return AfterHeld(file, [&](sqlite3_file* system) { return system->pMethods->xUnlock(system, level); });
        },
    .xCheckReservedLock =
        [](sqlite3_file* file, int* reserved) {
            return AfterHeld(
                file, [&](sqlite3_file* system) { return system->pMethods->xCheckReservedLock(system, reserved); });
        },
    .xFileControl =
        [](sqlite3_file* file, int operation, void* argument) {
            return AfterHeld(file, [&](sqlite3_file* system) {
                return system->pMethods->xFileControl(system, operation, argument);
            });
        },
    // Neither depends on what the file holds.
    .xSectorSize = [](sqlite3_file* file) { return System(file)->pMethods->xSectorSize(System(file)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) { return System(file)->pMethods->xDeviceCharacteristics(System(file)); },
    // SQLite keeps the log's index beside the database's file, not the log's: these are here for the table's sake.
    .xShmMap =
        [](sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
            return AfterHeld(file, [&](sqlite3_file* system) {
                return system->pMethods->iVersion >= 2 ? system->pMethods->xShmMap(system, region, size, extend, memory)
                                                       : SQLITE_IOERR_SHMMAP;
            });
        },
    .xShmLock =
        [](sqlite3_file* file, int offset, int count, int flags) {
            return AfterHeld(file, [&](sqlite3_file* system) {
                return system->pMethods->iVersion >= 2 ? system->pMethods->xShmLock(system, offset, count, flags)
                                                       : SQLITE_IOERR_SHMLOCK;
            });
        },
    .xShmBarrier =
        [](sqlite3_file* file) {
            Log(file).Flush();
            if (System(file)->pMethods->iVersion >= 2)
                System(file)->pMethods->xShmBarrier(System(file));
        },
    .xShmUnmap =
        [](sqlite3_file* file, int deleting) {
            return AfterHeld(file, [&](sqlite3_file* system) {
                return system->pMethods->iVersion >= 2 ? system->pMethods->xShmUnmap(system, deleting) : SQLITE_OK;
            });
        },
    .xFetch =
        [](sqlite3_file* file, sqlite3_int64 offset, int count, void** pages) {
            *pages = nullptr;
            return AfterHeld(file, [&](sqlite3_file* system) {
                return system->pMethods->iVersion >= 3 ? system->pMethods->xFetch(system, offset, count, pages)
                                                       : SQLITE_OK;
            });
        },
    .xUnfetch =
        [](sqlite3_file* file, sqlite3_int64 offset, void* pages) {
            return AfterHeld(file, [&](sqlite3_file* system) {
                return system->pMethods->iVersion >= 3 ? system->pMethods->xUnfetch(system, offset, pages) : SQLITE_OK;
            });
        },
};

int Open(sqlite3_vfs* joining, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    sqlite3_vfs* system = System(joining);
    // The database's file, its index and any other journal are the system's own, and SQLite calls them directly.
    if ((flags & SQLITE_OPEN_WAL) == 0)
        return system->xOpen(system, name, file, flags, outFlags);
    auto* log = new (file) LogFile();
    log->system = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + SYSTEM_FILE_AT);
    log->system->pMethods = nullptr;
    const int code = system->xOpen(system, name, log->system, flags, outFlags);
    if (code != SQLITE_OK) {
        log->~LogFile();
        file->pMethods = nullptr;
        return code;
    }
    file->pMethods = &LOG_METHODS;
    return SQLITE_OK;
}

sqlite3_vfs MakeJoining(sqlite3_vfs* system)
{
    return {
        .iVersion = std::min(system->iVersion, 3),
        .szOsFile = static_cast<int>(
            std::max(SYSTEM_FILE_AT + static_cast<size_t>(system->szOsFile), static_cast<size_t>(system->szOsFile))),
        .mxPathname = system->mxPathname,
        .pNext = nullptr,
        .zName = "lumbrook-joined-log",
        .pAppData = system,
        .xOpen = Open,
        .xDelete = [](sqlite3_vfs* vfs, const char* name,
                      int sync) { return System(vfs)->xDelete(System(vfs), name, sync); },
        .xAccess = [](sqlite3_vfs* vfs, const char* name, int flags,
                      int* result) { return System(vfs)->xAccess(System(vfs), name, flags, result); },
        .xFullPathname = [](sqlite3_vfs* vfs, const char* name, int size,
                            char* out) { return System(vfs)->xFullPathname(System(vfs), name, size, out); },
        .xDlOpen = [](sqlite3_vfs* vfs, const char* name) { return System(vfs)->xDlOpen(System(vfs), name); },
        .xDlError = [](sqlite3_vfs* vfs, int size,
                       char* message) { return System(vfs)->xDlError(System(vfs), size, message); },
        .xDlSym = [](sqlite3_vfs* vfs, void* library,
                     const char* symbol) { return System(vfs)->xDlSym(System(vfs), library, symbol); },
        .xDlClose = [](sqlite3_vfs* vfs, void* library) { return System(vfs)->xDlClose(System(vfs), library); },
        .xRandomness = [](sqlite3_vfs* vfs, int size,
                          char* out) { return System(vfs)->xRandomness(System(vfs), size, out); },
        .xSleep = [](sqlite3_vfs* vfs, int microseconds) { return System(vfs)->xSleep(System(vfs), microseconds); },
        .xCurrentTime = [](sqlite3_vfs* vfs, double* now) { return System(vfs)->xCurrentTime(System(vfs), now); },
        .xGetLastError = [](sqlite3_vfs* vfs, int size,
                            char* out) { return System(vfs)->xGetLastError(System(vfs), size, out); },
        .xCurrentTimeInt64 = [](sqlite3_vfs* vfs,
                                sqlite3_int64* now) { return System(vfs)->xCurrentTimeInt64(System(vfs), now); },
        .xSetSystemCall = [](sqlite3_vfs* vfs, const char* name,
                             sqlite3_syscall_ptr call) { return System(vfs)->xSetSystemCall(System(vfs), name, call); },
        .xGetSystemCall = [](sqlite3_vfs* vfs,
                             const char* name) { return System(vfs)->xGetSystemCall(System(vfs), name); },
        .xNextSystemCall = [](sqlite3_vfs* vfs,
                              const char* name) { return System(vfs)->xNextSystemCall(System(vfs), name); },
    };
}

} // namespace

const char* JoiningLogWrites()
{
    static const char* const name = [] {
        sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
        // Without a system of a known shape, or registered, the connections open through the system's own.
        if (!system || system->iVersion < 3)
            return static_cast<const char*>(nullptr);
        static sqlite3_vfs joining = MakeJoining(system);
        return sqlite3_vfs_register(&joining, 0) == SQLITE_OK ? joining.zName : nullptr;
    }();
    return name;
}

} // namespace backend
