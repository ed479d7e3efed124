/*
 * Publishes the same message on enabling and on disabling, since either changes the area; without
 * a broker it stays silent.
 */
#include "game/ui/elements/TouchableAreaChanger.h"

#include "engine/content/Fields.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"

REGISTER_COMPONENT(TouchableAreaChanger);

void TouchableAreaChanger::Announce()
{
    if (broker)
        broker->Publish(TouchableAreaChangedMessage{});
}
