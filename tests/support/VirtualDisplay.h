#pragma once

#include "support/ChildProgram.h"

#include <string>
#include <vector>

/// An X server without a screen, which every program started after it uses. It has no window manager, so it does the
/// little of one's work that tests need.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    /// Runs xdotool and gives the first line of its answer. Throws if it fails.
    static std::string Do(std::vector<std::string> arguments);

    static void TakeFocusAway();
    /// As the button in a window's title bar does.
    static void AskToClose(const std::string& window);

private:
    ChildProgram server;
};
