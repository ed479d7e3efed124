#pragma once

namespace backend {

/// The name of the file system, registered with SQLite on the first call, that a `Database` opens its files through:
/// the system's own, except that the writes of a commit's frames into the write-ahead log reach the file as one write,
/// not two for each page. Every byte written is the same, in the same place.
const char* JoiningLogWrites();

} // namespace backend
