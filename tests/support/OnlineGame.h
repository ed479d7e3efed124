#pragma once

#include "support/BackendProgram.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

/// A `lumbrook-backend` whose new players have a name and have finished the tutorials.
class OnlineBackend {
public:
    explicit OnlineBackend(std::string_view optionsPatch = "{}");

    const BackendProgram& Program() const { return program; }

private:
    TemporaryFolder data;
    BackendProgram program;
};

/// One more player of that backend, in a `lumbrook-stage` of his own that runs in real time. He starts in the hangar.
class OnlineGame {
public:
    explicit OnlineGame(const OnlineBackend& backend);

    /// Returns when the steps have held, or the game has ended.
    testing::AssertionResult Plays(std::string_view steps);

    ChildProgram& Program() { return program; }

private:
    TemporaryFolder data;
    ChildProgram program;
};
