/*
 * Makes a folder of its own under the system's temporary directory, writes files into it, and
 * removes it with all its contents on destruction.
 */
#include "support/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp replaces the six X in place with a unique ending, so it needs a string that it may
    // change.
    std::string pattern = std::filesystem::temp_directory_path() / "lumbrook-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code remove_all reports a failure there instead of throwing, which a
    // destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// Creates missing parent folders, so name may contain some. The flush makes a failed write show in
// the stream's state before it is tested.
std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& name, std::string_view bytes) const
{
    const auto file = path / name;
    std::filesystem::create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("Cannot write " + file.string());
    return file;
}
