#pragma once

#include "game/Engine.h"

#include <string>

/// What every crash report says about where the player was. It is static, and safe to read from any thread, because
/// a report is prepared on the thread that failed.
class SentryDataProxy : public Tracked {
public:
    static std::string ServerName();
    static void SetServerName(std::string name);
    static std::string Scene();
    static void SetScene(const std::string& name);

    /// 0 or less while no profile is known. The profile sets it as it loads.
    static int ProfileId();
    static void SetProfileId(int id);

    void Initialize();
    void Dispose();
};
