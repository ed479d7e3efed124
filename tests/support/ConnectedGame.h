#pragma once

#include "game/server/http/Manager.h"
#include "support/Frames.h"
#include "support/TestBackend.h"

/// The game's HTTP client and profile, with a new player's session on a server of their own, which logs each request.
/// They are the project's services until it ends, and go with every object (`ResetProgram`).
class ConnectedGame {
public:
    explicit ConnectedGame(std::string_view optionsPatch = "{}");
    ~ConnectedGame();
    ConnectedGame(const ConnectedGame&) = delete;
    ConnectedGame& operator=(const ConnectedGame&) = delete;

    /// Sends a request and runs frames until it is answered.
    Http::Response Ask(std::string_view path, WebForm form = {});
    void Inject(std::string_view fault);

    CapturedLog log;
    TestBackend backend;

private:
    void Start();
};
