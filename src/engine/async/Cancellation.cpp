/*
 * Sources and tokens are handles on a shared `CancelState`, which knows its callbacks only weakly.
 * The registration owns the callback and keeps the state alive, so dropping it is all it takes to
 * unregister. Linked sources and owners that end go through the same `Cancel`.
 */
#include "engine/async/Cancellation.h"

#include "engine/base/Logger.h"
#include "engine/base/Tracked.h"

#include <vector>

namespace engine {

struct CancelState : Dependent, std::enable_shared_from_this<CancelState> {
    void Cancel()
    {
        // Set before any callback runs, so a nested call returns at once, and a callback
        // registered meanwhile runs immediately.
        if (std::exchange(cancelled, true))
            return;
        // A callback may drop the last other handle on this state.
        const auto keep = shared_from_this();
        for (const auto& registered : std::exchange(callbacks, {})) {
            if (const auto callback = registered.lock())
                Guarded(nullptr, *callback);
        }
        links.clear();
    }

    void OnOwnerEnded() override { Cancel(); }

    bool cancelled = false;
    std::vector<std::weak_ptr<std::function<void()>>> callbacks;
    std::vector<CancelRegistration> links;
};

namespace {

std::function<void()> Canceller(const std::shared_ptr<CancelState>& state)
{
    // Weak, as the state holds its links and a link holds this function; a strong pointer would
    // close a cycle.
    return [weak = std::weak_ptr(state)] {
        if (const auto target = weak.lock())
            target->Cancel();
    };
}

} // namespace

CancelToken CancelToken::OnDestructionOf(const Tracked& owner)
{
    auto state = std::make_shared<CancelState>();
    // If `Attach` refuses the owner, the token is cancelled from the start.
    state->cancelled = !state->Attach(owner);
    return CancelToken(std::move(state));
}

bool CancelToken::IsCancelled() const
{
    return state && state->cancelled;
}

void CancelToken::ThrowIfCancelled() const
{
    if (IsCancelled())
        throw Cancelled();
}

CancelRegistration CancelToken::OnCancel(std::function<void()> callback) const
{
    if (!state)
        return nullptr;
    if (state->cancelled) {
        callback();
        return nullptr;
    }

    // The registration keeps the state, so a token that was only a temporary still fires.
    struct Registered {
        std::shared_ptr<CancelState> state;
        std::function<void()> callback;
    };
    const auto registered = std::make_shared<Registered>(state, std::move(callback));
    // Dropped registrations are swept only when the list would have to grow, which spares a search
    // at each call.
    if (state->callbacks.size() == state->callbacks.capacity())
        std::erase_if(state->callbacks, [](const auto& other) { return other.expired(); });
    // Points at the callback but shares the count of `registered`, so the weak entry expires with
    // the registration.
    state->callbacks.push_back(std::shared_ptr<std::function<void()>>(registered, &registered->callback));
    return registered;
}

CancelSource::CancelSource() : state(std::make_shared<CancelState>()) {}

CancelSource CancelSource::Linked(std::initializer_list<CancelToken> tokens)
{
    CancelSource source;
    for (const CancelToken& token : tokens)
        source.state->links.push_back(token.OnCancel(Canceller(source.state)));
    return source;
}

bool CancelSource::IsCancelled() const
{
    return state->cancelled;
}

void CancelSource::Cancel() const
{
    state->Cancel();
}

CancelToken CancelSource::Restart()
{
    // The fresh state is in place before the old one is cancelled, so a callback that asks this
    // source for a token gets the new one. Copies of the source keep the old state.
    std::exchange(*this, CancelSource()).Cancel();
    return Token();
}

} // namespace engine
