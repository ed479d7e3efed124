/*
 * Supplies the occasions on which a layout aligns itself, while the derived class decides how. The
 * injected broker brings language changes, and enabling schedules a pass for the end of the frame.
 */
#include "game/ui/layout/Layout.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Widget.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"

void Layout::AlignItem::Describe(Fields& field)
{
    field.Required("objectToAlign", objectToAlign);
}

Ref<SceneObject> Layout::AlignItem::GetObject() const
{
    return objectToAlign ? &objectToAlign->Object() : nullptr;
}

bool Layout::AlignItem::IsActive() const
{
    return objectToAlign && objectToAlign->Object().IsActiveSelf();
}

Vector3 Layout::AlignItem::Size() const
{
    // The widget must be set; IsActive is the check for that.
    return objectToAlign->WorldBounds().size;
}

void Layout::Describe(Fields& field)
{
    field("alignOn", alignOn);
}

void Layout::Construct(IfBound<Ref<IMessageBrokerGlobal>> globalBroker)
{
    broker = globalBroker.service;
}

void Layout::OnWake()
{
    // Without a broker the layout still aligns on start and enable, but does not follow the
    // language.
    if (broker)
        broker->Receive<OnLanguageChangeMessage>().Subscribe(BIND(OnLanguageChangeMessageHandler));
    else
        Log::Error("Layout: m_messageBrokerGlobal is null! " + Object().Path(), true);
}

void Layout::OnLanguageChangeMessageHandler()
{
    // An inactive layout can skip this, because enabling it aligns it anyway.
    if (Object().IsActiveInScene())
        Align();
}

Routine Layout::AlignAtEndOfFrame()
{
    // Waiting lets other changes of this frame to the widgets' sizes come first.
    co_await EndOfFrame();
    Align();
}

bool HasReferenceArea(const Ref<Widget>& alignOn, const SceneObject& object)
{
    if (!alignOn)
        Log::Error("Missing Reference 'alignOn' on object " + object.Path());
    return bool(alignOn);
}
