#pragma once

/// A part of the interface that is switched on and off with a group, and has a numbered state.
class IActivated {
public:
    virtual ~IActivated() = default;

    virtual bool Activated() const = 0;
    virtual void SetActivated(bool value) = 0;
    virtual int State() const = 0;
    virtual void SetState(int value) = 0;
};
