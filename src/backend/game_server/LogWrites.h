#pragma once

namespace backend {

/// The name of the file system, registered with SQLite on the first call, that a `Database` opens its files through:
/// the system's own, except that each frame written into the write-ahead log reaches the file as one write, not as its
/// head and then its page. Every byte written is the same, in the same place.
const char* JoiningLogWrites();

} // namespace backend
