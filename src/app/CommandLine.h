#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

/// What the game was started with. A text or path is empty when its option was not given.
struct CommandLine {
    std::filesystem::path dataFolder;
    std::string device;
    int windowWidth = 0;
    int windowHeight = 0;
    std::string language;
    std::string server;
    std::string relay;
    std::vector<std::pair<std::string, std::string>> settings;
    std::filesystem::path optionsPatch;
    bool headless = false;
    bool fixedStep = false;
    std::optional<std::uint32_t> seed;
    std::string script; ///< A file, or "-" for the standard input.
};

/// Gives nothing when it has answered --help or --version, and throws with one line on anything it cannot accept.
std::optional<CommandLine> ReadCommandLine(int argc, const char* const* argv);

} // namespace app
