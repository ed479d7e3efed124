#pragma once

#include "support/BackendProgram.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

/// A `lumbrook-backend` whose new players have a name and have finished the tutorials, and see no sale.
class OnlineBackend {
public:
    /// `settings` are further `--set` arguments, such as "relay.loss=0.05".
    explicit OnlineBackend(std::string_view optionsPatch = "{}", const std::vector<std::string>& settings = {});

    const BackendProgram& Program() const { return program; }
    /// The backend's database, which a test may read, or fill with what the screens cannot set up.
    std::filesystem::path DatabaseFile() const { return data.Path() / "server.sqlite"; }

    /// Waits for a request whose logged line has all of these parts. Earlier ones count too.
    testing::AssertionResult Hears(std::initializer_list<std::string_view> parts);

private:
    TemporaryFolder data;
    BackendProgram program;
    std::vector<std::string> requests;
};

/// One more player of that backend, in a `lumbrook-stage` of his own that runs in real time. He starts in the hangar,
/// in English unless another language is given.
class OnlineGame {
public:
    /// `arguments` are further program arguments, such as a device and a window.
    explicit OnlineGame(const OnlineBackend& backend, std::string language = "en",
                        std::vector<std::string> arguments = {});

    /// Ends the program, if it still runs, and starts it again on the same data folder, up to the hangar.
    void Restart();

    /// Returns when the steps have held, or the game has ended.
    testing::AssertionResult Plays(std::string_view steps);

    ChildProgram& Program() { return *program; }
    /// Where his device id and his choice of server are kept; another copy of the game may be started on it.
    const std::filesystem::path& DataFolder() const { return data.Path(); }

private:
    void Start(std::string_view choosingAServer);

    const OnlineBackend& backend;
    std::string language;
    std::vector<std::string> arguments;
    TemporaryFolder data;
    std::optional<ChildProgram> program;
};
