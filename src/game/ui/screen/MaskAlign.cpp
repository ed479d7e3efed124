/*
 * Lines up two masks with two anchor widgets, a short delay after the component is enabled or the
 * resolution changes.
 */
#include "game/ui/screen/MaskAlign.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Widget.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/ui/layout/Placing.h"

REGISTER_COMPONENT(MaskAlign);

void MaskAlign::Describe(Fields& field)
{
    field.Required("topMask", topMask);
    field.Required("bottomMask", bottomMask);
    field.Required("topAnchor", topAnchor);
    field.Required("bottomAnchor", bottomAnchor);
}

void MaskAlign::Construct(Ref<IMessageBrokerGlobal> broker)
{
    broker->Receive<ResolutionChangedMessage>().Subscribe(BIND(AlignSoon));
}

void MaskAlign::Align()
{
    // The top mask takes its anchor's lower edge and the bottom mask its anchor's upper edge, the
    // two edges that face each other.
    Placing::SetWorldY(*topMask, topAnchor->WorldBounds().Min().y);
    Placing::SetWorldY(*bottomMask, bottomAnchor->WorldBounds().Max().y);
}
