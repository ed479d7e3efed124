#include "backend/game_server/LogWrites.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstddef>
#include <new>
#include <type_traits>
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
/// The largest page that SQLite writes.
constexpr size_t MOST_PAGE_BYTES = 65536;

/// The system's file system, under ours.
sqlite3_vfs* System(sqlite3_vfs* joining)
{
    return static_cast<sqlite3_vfs*>(joining->pAppData);
}

/// The log of one connection. The head of a frame is held, and goes to the file in one write with the page that
/// follows it, or before any other call on the file. SQLite tells the other connections and programs of a frame only
/// after its writes have returned, so nobody can miss what is held, and a process killed meanwhile loses a frame of a
/// commit that had not returned, as it would between two writes.
/// Nothing is held past the frame: a frame that the cache spills is the only one of its call, and should the
/// transaction be undone, nothing calls on the log before the connection lets go of its lock on writing; another
/// writer's frames in the same place would then be overwritten by the held ones. A transaction that spilled and wrote
/// some of those pages again ends with SQLite reading its frames back and writing their heads again, with their
/// checksums mended, the last the commit's, with no page after it: a commit's head is held only where it continues
/// the file's last write, as a new frame does, while a head written again lies before it.
struct LogFile : sqlite3_file {
    /// The file as the system opened it, in the memory that SQLite gave for this one, after it.
    sqlite3_file* system = nullptr;
    std::vector<char> held;
    sqlite3_int64 heldAt = 0;
    /// Where the file's last write ended, once it reached the file; none after one that failed.
    sqlite3_int64 writtenTo = -1;

    int Flush()
    {
        if (held.empty())
            return SQLITE_OK;
        const int code = WriteThrough(held.data(), static_cast<int>(held.size()), heldAt);
        // A failed write is told once, as the system's own would be, and SQLite undoes the commit that it was of.
        held.clear();
        return code;
    }

    int WriteThrough(const void* data, int count, sqlite3_int64 offset)
    {
        const int code = system->pMethods->xWrite(system, data, count, offset);
        writtenTo = code == SQLITE_OK ? offset + count : -1;
        return code;
    }

    int Write(const void* data, int count, sqlite3_int64 offset)
    {
        const auto* bytes = static_cast<const char*>(data);
        const bool continues = !held.empty() && offset == heldAt + static_cast<sqlite3_int64>(held.size()) &&
                               static_cast<size_t>(count) <= MOST_PAGE_BYTES;
        if (!continues) {
            if (const int code = Flush(); code != SQLITE_OK)
                return code;
            const bool head = count == FRAME_HEAD_BYTES;
            const bool endsNoCommit =
                head && std::all_of(bytes + COMMIT_SIZE_AT, bytes + COMMIT_SIZE_AT + COMMIT_SIZE_BYTES,
                                    [](char byte) { return byte == 0; });
            if (!endsNoCommit && !(head && offset == writtenTo))
                return WriteThrough(data, count, offset);
            heldAt = offset;
        }
        held.insert(held.end(), bytes, bytes + count);
        return continues ? Flush() : SQLITE_OK;
    }
};

LogFile& Log(sqlite3_file* file)
{
    return *static_cast<LogFile*>(file);
}

/// A call of the log's file, made on the system's file after the held head, which it may read, size, sync or lock.
template <auto Method, typename = decltype(Method)>
struct AfterHeld;

template <auto Method, typename Result, typename... Arguments>
struct AfterHeld<Method, Result (*sqlite3_io_methods::*)(sqlite3_file*, Arguments...)> {
    static Result Call(sqlite3_file* file, Arguments... arguments)
    {
        LogFile& log = Log(file);
        // Only the index's barrier tells nothing back, and the log's file has no index.
        if constexpr (!std::is_void_v<Result>)
            if (const int code = log.Flush(); code != SQLITE_OK)
                return code;
        return (log.system->pMethods->*Method)(log.system, arguments...);
    }
};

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

/// The system's files that SQLite opens today are all of this version; a log of an older one is left unjoined.
const sqlite3_io_methods LOG_METHODS = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = AfterHeld<&sqlite3_io_methods::xRead>::Call,
    .xWrite = [](sqlite3_file* file, const void* data, int count,
                 sqlite3_int64 offset) { return Log(file).Write(data, count, offset); },
    .xTruncate = AfterHeld<&sqlite3_io_methods::xTruncate>::Call,
    .xSync = AfterHeld<&sqlite3_io_methods::xSync>::Call,
    .xFileSize = AfterHeld<&sqlite3_io_methods::xFileSize>::Call,
    .xLock = AfterHeld<&sqlite3_io_methods::xLock>::Call,
    .xUnlock = AfterHeld<&sqlite3_io_methods::xUnlock>::Call,
    .xCheckReservedLock = AfterHeld<&sqlite3_io_methods::xCheckReservedLock>::Call,
    .xFileControl = AfterHeld<&sqlite3_io_methods::xFileControl>::Call,
    .xSectorSize = AfterHeld<&sqlite3_io_methods::xSectorSize>::Call,
    .xDeviceCharacteristics = AfterHeld<&sqlite3_io_methods::xDeviceCharacteristics>::Call,
    .xShmMap = AfterHeld<&sqlite3_io_methods::xShmMap>::Call,
    .xShmLock = AfterHeld<&sqlite3_io_methods::xShmLock>::Call,
    .xShmBarrier = AfterHeld<&sqlite3_io_methods::xShmBarrier>::Call,
    .xShmUnmap = AfterHeld<&sqlite3_io_methods::xShmUnmap>::Call,
    .xFetch = AfterHeld<&sqlite3_io_methods::xFetch>::Call,
    .xUnfetch = AfterHeld<&sqlite3_io_methods::xUnfetch>::Call,
};

int Open(sqlite3_vfs* joining, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    sqlite3_vfs* system = System(joining);
    // The database's file, its index and any other journal are the system's own, and SQLite calls them directly.
    if ((flags & SQLITE_OPEN_WAL) == 0)
        return system->xOpen(system, name, file, flags, outFlags);
    auto* log = new (file) LogFile();
    // Once here, not in a write, which SQLite would not expect to throw.
    try {
        log->held.reserve(FRAME_HEAD_BYTES + MOST_PAGE_BYTES);
    } catch (const std::bad_alloc&) {
        log->~LogFile();
        file->pMethods = nullptr;
        return SQLITE_IOERR_NOMEM;
    }
    log->system = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + SYSTEM_FILE_AT);
    log->system->pMethods = nullptr;
    const int code = system->xOpen(system, name, log->system, flags, outFlags);
    if (code == SQLITE_OK && log->system->pMethods->iVersion < LOG_METHODS.iVersion) {
        log->system->pMethods->xClose(log->system);
        log->~LogFile();
        return system->xOpen(system, name, file, flags, outFlags);
    }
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
