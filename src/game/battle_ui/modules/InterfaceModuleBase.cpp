/*
 * Drives the visibility of one wrapper object for the HUD modules built on it. Show, Hide, Toggle
 * and the statistics table all end in SetActive, which switches the wrapper and then tells the
 * subclass. The listed events are connected in OnWake, so an override has to call it to have them.
 */
#include "game/battle_ui/modules/InterfaceModuleBase.h"

#include "engine/content/Fields.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/logging/Log.h"
#include "game/ui/elements/StateEventSender.h"

#include <set>

REGISTER_COMPONENT(InterfaceModuleBase);

namespace {

void SubscribeOnceEach(const std::vector<EventId>& ids, const Dispatcher::EventSubscribeHandler& handler)
{
    // The set drops repeats, so an id listed twice is subscribed once.
    for (const EventId id : std::set(ids.begin(), ids.end()))
        Dispatcher::Subscribe(id, handler);
}

} // namespace

void InterfaceModuleBase::Describe(Fields& field)
{
    field("wrapper", wrapper);
    field("initialState", initialState);
    field("setInitialStateOnAwake", setInitialStateOnAwake);
    field("setInitialStateOnStart", setInitialStateOnStart);
    field("eventsToHide", eventsToHide);
    field("eventsToShow", eventsToShow);
    field.Method(BIND(Toggle));
}

void InterfaceModuleBase::OnWake()
{
    if (setInitialStateOnAwake)
        SetActive(initialState);
    if (wrapper)
        wrapper->stateChanged += BIND(OnWrapperStateChanged);
    SubscribeOnceEach(eventsToShow, BIND(Show));
    SubscribeOnceEach(eventsToHide, BIND(Hide));
}

void InterfaceModuleBase::OnStart()
{
    // If both flags are set, the state is applied a second time, over whatever events changed
    // since OnWake.
    if (setInitialStateOnStart)
        SetActive(initialState);
}

void InterfaceModuleBase::SetActive(bool active)
{
    if (wrapper)
        wrapper->Object().SetActive(active);
    else
        Log::Error("SetActive on null wrapper!");
    AfterStateChange();
}

bool InterfaceModuleBase::IsActive() const
{
    // The wrapper's own flag counts, not its parents', so Toggle works under a hidden parent too.
    return wrapper && wrapper->Object().IsActiveSelf();
}

void InterfaceModuleBase::GiveWayToStatTable()
{
    Dispatcher::Subscribe(EventId::OnStatTableChangeVisibility, BIND(FollowStatTable));
}

void InterfaceModuleBase::FollowStatTable(const EventInfo_B& shown)
{
    SetActive(!shown.bool1);
}
