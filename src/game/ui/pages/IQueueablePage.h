#pragma once

/// The controller of a page that waits in the pager's queue; it is called around the page's opening.
class IQueueablePage {
public:
    virtual ~IQueueablePage() = default;

    virtual void BeforeActivation() = 0;
    virtual void Activated() = 0;
};
