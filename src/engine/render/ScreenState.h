#pragma once

#include "engine/render/Screen.h"

#include <optional>
#include <vector>

namespace engine {

/// What `Screen` tells the game and the window keeps true. Nothing outside `engine/render` uses it.
struct ScreenState {
    struct Mode {
        glm::ivec2 size{1280, 720};
        bool fullscreen = true;
    };

    static ScreenState& Get();

    /// The frames a second that the limiter keeps to.
    double FrameLimit() const;
    /// Makes the requested mode the present one, and tells whether there was one.
    bool ApplyRequest();

    Mode mode;
    std::optional<Mode> requested;
    Resolution display{1280, 720};
    std::vector<Resolution> supported; ///< Empty where the display has only its present one.
    int targetFrameRate = -1;
    int verticalSyncCount = 0;
};

} // namespace engine
