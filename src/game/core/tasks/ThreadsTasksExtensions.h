#pragma once

#include "game/Engine.h"

#include <optional>

/// For a field that holds a cancellation source only while something runs. Store the result back in it.
namespace ThreadsTasksExtensions {

[[nodiscard]] inline std::nullopt_t DisposeTokenWithCancel(const std::optional<CancelSource>& source)
{
    if (source)
        source->Cancel();
    return std::nullopt;
}

[[nodiscard]] inline CancelSource CancelWithNew(const std::optional<CancelSource>& source)
{
    if (source)
        source->Cancel();
    return {};
}

} // namespace ThreadsTasksExtensions
