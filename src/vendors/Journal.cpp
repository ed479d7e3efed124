/*
 * Appends an entry to the file of its journal, first removing a file that has grown too large. A
 * std::runtime_error on the way becomes a warning, so the caller goes on without the line.
 */
#include "vendors/Journal.h"

#include "engine/base/Files.h"
#include "engine/base/Logger.h"
#include "engine/device/Folders.h"
#include "engine/value/Json.h"

using namespace engine;

namespace vendors {

void WriteJournal(std::string_view name, const ValueDictionary& entry)
{
    constexpr std::uintmax_t MOST_BYTES = 1 << 20;
    const std::filesystem::path file = Folders::Data() / "vendors" / fmt::format("{}.jsonl", name);
    try {
        // Measured before the append, so a file can pass the limit by its last line.
        if (Files::Exists(file) && std::filesystem::file_size(file) > MOST_BYTES)
            Files::Remove(file);
        Files::MakeFolder(file.parent_path());
        Files::Append(file, Json::Write(entry) + "\n");
    } catch (const std::runtime_error& error) {
        Logger::Warning(error.what());
    }
}

} // namespace vendors
