#pragma once

#include <string_view>

namespace app {

/// How a program differs from the shipped game. The defaults are the game's.
struct ProgramSetup {
    std::string_view extraContent;               ///< A further content root, counted from the project's folder.
    std::string_view context = "ProjectContext"; ///< The default of the setting "context".
};

/// Runs the game from its command line to its end, and gives the exit code: 1 for a script that did not hold,
/// and 2, after one line that says why, if it could not run as asked.
int RunProgram(int argc, const char* const* argv, const ProgramSetup& setup = {});

} // namespace app
