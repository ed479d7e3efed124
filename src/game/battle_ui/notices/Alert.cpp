/*
 * Alerts keep their list closed through an event alone: each one subscribes on waking and sends
 * the same event when its time is up, so none needs to know the others.
 */
#include "game/battle_ui/notices/Alert.h"

#include "engine/content/Fields.h"
#include "game/core/events/Dispatcher.h"

REGISTER_COMPONENT(Alert);
REGISTER_COMPONENT(KillAlert);

void Alert::Describe(Fields& field)
{
    field("TimeToDestroy", timeToDestroy);
    field("UpDistanceAfterAnotherAlertDestroy", upDistance);
}

void Alert::OnWake()
{
    Dispatcher::Subscribe(EventId::OnKillAlertDestroy, BIND(MoveUp));
}

void Alert::Remove()
{
    // Sent before the destruction, while this alert can still send it.
    Dispatcher::Send(EventId::OnKillAlertDestroy);
    Object().Destroy();
}

void KillAlert::Describe(Fields& field)
{
    field("alert", alert);
    field("coordinates", coordinates);
    field("count", count);
    field("startYcoord", startYcoord);
    field("distanceBetween", distanceBetween);
    field("LastDamageTakenFromLandmine", lastDamageTakenFromLandmine);
}
