#pragma once

/// A part of the interface that shows and hides itself when it is told to.
class IInterfaceModule {
public:
    virtual ~IInterfaceModule() = default;

    virtual void SetActive(bool active) = 0;
};
