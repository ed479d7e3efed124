#pragma once

#include "engine/base/Cancelled.h"

#include <functional>
#include <initializer_list>
#include <memory>

namespace engine {

class Tracked;
struct CancelState;

/// Keeps a callback registered with a token; dropping it takes the callback back.
using CancelRegistration = std::shared_ptr<void>;

/// The listening side of a cancellation. The default token is never cancelled.
class CancelToken {
public:
    CancelToken() = default;

    /// A token that is cancelled when the object or component is destroyed.
    static CancelToken OnDestructionOf(const Tracked& owner);

    bool IsCancelled() const;
    void ThrowIfCancelled() const;

    /// The callback runs inside the cancelling call, or inside this one if that has been.
    [[nodiscard]] CancelRegistration OnCancel(std::function<void()> callback) const;

private:
    friend class CancelSource;
    explicit CancelToken(std::shared_ptr<CancelState> state) : state(std::move(state)) {}

    std::shared_ptr<CancelState> state;
};

/// The cancelling side. Copies share one state, and dropping a source cancels nothing.
/// Coroutines that wait with its token resume as cancelled with the next routines that are due, not inside `Cancel`.
class CancelSource {
public:
    CancelSource();

    /// A source that is also cancelled by each of the tokens.
    static CancelSource Linked(std::initializer_list<CancelToken> tokens);

    CancelToken Token() const { return CancelToken(state); }
    bool IsCancelled() const;
    void Cancel() const;

    /// Cancels what was started with the old token and gives a fresh one: `FadeAsync(fading.Restart())`.
    CancelToken Restart();

private:
    std::shared_ptr<CancelState> state;
};

} // namespace engine
