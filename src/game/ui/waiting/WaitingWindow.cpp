/*
 * Keeps one shared window and shows or hides its wrapper on request.
 */
#include "game/ui/waiting/WaitingWindow.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(WaitingWindow);

void WaitingWindow::Describe(Fields& field)
{
    field("wrapper", wrapper);
}

void WaitingWindow::OnWake()
{
    // The first to wake stays; a later one removes itself.
    if (instance)
        Destroy();
    else
        instance = this;
}

void WaitingWindow::WindowWaiting(bool state, Delegate<> closedCallback)
{
    if (!wrapper)
        return;
    wrapper->SetActive(state);
    // A call without a callback clears the earlier one.
    onCanceled = std::move(closedCallback);
}
