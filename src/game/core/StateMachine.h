#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"

#include <map>
#include <memory>

namespace ShootingStateMachine {

/// Marks a class that a `StateMachine` drives.
struct IStateMachineSlave {};

/// One way for the owner to behave. It never outlives the owner, who holds the machine.
template <class Owner>
class State {
public:
    explicit State(Owner& slave) : slave(slave) {}
    virtual ~State() = default;

    virtual void BeforeStateChange() = 0;
    virtual void OnStateChanged() = 0;
    virtual void Update() = 0;

protected:
    Owner& slave;
};

/// Takes its owner through states that are objects of their own, and are found by the values of an enumeration.
template <class Key, class StateType>
class StateMachine {
public:
    using StatePointer = std::shared_ptr<StateType>;

    explicit StateMachine(std::map<Key, StatePointer> states) : states(std::move(states)) {}

    const StatePointer& CurrentState() const { return currentState; }
    const StatePointer& PreviousState() const { return previousState; }

    void SetState(Key key)
    {
        if (const auto found = states.find(key); found != states.end())
            SetState(found->second);
        else
            ReportMissing(EnumName(key));
    }

    /// The current state, too, is left and entered again.
    void SetState(StatePointer state)
    {
        if (!state)
            return ReportMissing("");
        if (const StatePointer leaving = currentState)
            leaving->BeforeStateChange();
        previousState = std::exchange(currentState, state);
        state->OnStateChanged();
    }

    /// The state that is left is not told.
    void SetNullState() { previousState = std::exchange(currentState, nullptr); }

    void Update()
    {
        if (const StatePointer state = currentState)
            state->Update();
    }

private:
    static void ReportMissing(std::string_view name)
    {
        Logger::Error(fmt::format("trying to set non-existing state: {}", name));
    }

    std::map<Key, StatePointer> states;
    StatePointer previousState;
    StatePointer currentState;
};

} // namespace ShootingStateMachine
