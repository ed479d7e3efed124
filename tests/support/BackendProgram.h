#pragma once

#include "support/ChildProgram.h"

#include <filesystem>

/// A `lumbrook-backend` on free ports, ready for clients from its construction on.
class BackendProgram : public ChildProgram {
public:
    explicit BackendProgram(const std::filesystem::path& dataFolder, std::vector<std::string> arguments = {});

    /// The values for a game's `--server` and `--relay`.
    const std::string& ServerUrl() const { return serverUrl; }
    const std::string& RelayAddress() const { return relayAddress; }

private:
    std::string serverUrl;
    std::string relayAddress;
};
