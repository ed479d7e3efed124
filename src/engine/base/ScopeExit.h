#pragma once

#include "engine/base/Logger.h"

#include <utility>

namespace engine {

/// Runs a function when its scope is left in any way, also when a coroutine is cut off:
/// `const ScopeExit release([this] { busy = false; });`
template <class Function>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Function function) : function(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { Guarded(nullptr, function); }

private:
    Function function;
};

} // namespace engine
