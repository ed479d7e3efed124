/*
 * Ties a toggle to the room it stands for, and calls UpdateLabels both when a room is assigned and
 * on a language change.
 */
#include "game/ui/panels/Tab.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutRect.h"
#include "engine/widgets/ToggleButton.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"

REGISTER_COMPONENT(Tab);

void Tab::Describe(Fields& field)
{
    field.Required("toggleButton", toggleButton);
    field("labels", labels);
}

void Tab::Construct(Ref<IMessageBrokerGlobal> broker)
{
    messageBrokerGlobal = broker;
    broker->Receive<OnLanguageChangeMessage>().Subscribe(BIND(UpdateLabels));
}

Ref<LayoutRect> Tab::GetLayout() const
{
    return Object().Get<LayoutRect>();
}

void Tab::Assign(const TabRoom& value)
{
    room = value;
    // TabControl ignores a selected toggle whose object has an empty name.
    Object().SetName(room.Name());
    // Comes after the room is stored, so an override can read Room().
    UpdateLabels();
}
