#pragma once

#include "engine/base/Format.h"
#include "game/Engine.h"

#include <array>
#include <string_view>

/// Log lines with numbered placeholders, each optionally about an object: `DT::Log(this, "{0} hit {1}", a, b)`.
/// Channel 0 always writes; the others only when they are switched on.
template <int CHANNEL>
class DebugChannel {
public:
    static constexpr int ID = CHANNEL;

    static void Log(const auto&... line) { Write(ID, LogLevel::Info, line...); }
    static void LogWarning(const auto&... line) { Write(ID, LogLevel::Warning, line...); }
    static void LogError(const auto&... line) { Write(ID, LogLevel::Error, line...); }

protected:
    static void Write(int channel, LogLevel level, std::string_view format, const auto&... arguments)
    {
        Write(channel, level, static_cast<const Tracked*>(nullptr), format, arguments...);
    }

    static void Write(int channel, LogLevel level, const Tracked* context, std::string_view format,
                      const auto&... arguments);
};

/// The unconditional debug log, and the switches of the numbered channels.
class DT : public DebugChannel<0> {
public:
    static void CheckLog(int channel, const auto&... line) { Write(channel, LogLevel::Info, line...); }
    static void CheckLogWarning(int channel, const auto&... line) { Write(channel, LogLevel::Warning, line...); }
    static void CheckLogError(int channel, const auto&... line) { Write(channel, LogLevel::Error, line...); }

    static bool Passes(int channel);
    static void WriteLine(LogLevel level, const Tracked* context, std::string_view text);

    /// Entry 0 turns the filter on; while it is off, every channel writes.
    static inline std::array<bool, 7> debugsEnabled = {true, false, false, true, false, false, false};

    /// Set for testers by their profile: their lines belong on the developer panel.
    static inline bool useDebugPanelForLogging = false;
};

template <int CHANNEL>
void DebugChannel<CHANNEL>::Write(int channel, LogLevel level, const Tracked* context, std::string_view format,
                                  const auto&... arguments)
{
    if (DT::Passes(channel))
        DT::WriteLine(level, context, Format(format, arguments...));
}

using DT1 = DebugChannel<1>;
using DT2 = DebugChannel<2>;
using DT4 = DebugChannel<4>;
using DT5 = DebugChannel<5>;
using DT6 = DebugChannel<6>;

class DT3 : public DebugChannel<3> {
public:
    static void LogColored(std::string_view format, std::string_view color, const auto&... arguments)
    {
        Log(fmt::format("<color={}>{}</color>", color, format), arguments...);
    }
};
