/*
 * Starts the backend as a child process and takes its two addresses from the line it prints when
 * ready.
 */
#include "support/BackendProgram.h"

#include <sstream>
#include <stdexcept>

namespace {

std::vector<std::string> WithDataFolder(std::vector<std::string> arguments, const std::filesystem::path& folder)
{
    arguments.insert(arguments.end(), {"--data-dir", folder});
    return arguments;
}

} // namespace

BackendProgram::BackendProgram(const std::filesystem::path& dataFolder, std::vector<std::string> arguments)
    : ChildProgram("lumbrook-backend", WithDataFolder(std::move(arguments), dataFolder))
{
    const std::optional<std::string> ready = WaitForLine("Ready: ");
    if (!ready)
        throw std::runtime_error("The backend did not start: " + Output());
    std::istringstream words(*ready);
    std::string label;
    // Words are taken by position: the third is the server's URL and the fifth the relay's
    // address, while the others are overwritten in `label`.
    words >> label >> label >> serverUrl >> label >> relayAddress;
}
