#pragma once

#include "game/Engine.h"

#include <fmt/format.h>

#include <string_view>

/// The log lines of the hangar's controller.
namespace HangarLog {

inline void Info(std::string_view text)
{
    Logger::Info(fmt::format("[HangarController] {}", text));
}

inline void Warning(std::string_view text)
{
    Logger::Warning(fmt::format("[HangarController] {}", text));
}

inline void Error(std::string_view text)
{
    Logger::Error(fmt::format("[HangarController] {}", text));
}

/// A step of the start, with the time since the launch.
inline void Boot(std::string_view step)
{
    Logger::Info(fmt::format("[BOOT] {} at {:.3f}s", step, Time::Real()));
}

} // namespace HangarLog
