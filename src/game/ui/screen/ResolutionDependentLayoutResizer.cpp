/*
 * Shifts layouts by the change in visible height, first against the native height and then against
 * the height of the previous call. `oldScreenHeight` carries that state between calls.
 */
#include "game/ui/screen/ResolutionDependentLayoutResizer.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/LayoutRect.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"

REGISTER_COMPONENT(ResolutionDependentLayoutResizer);

void ResolutionDependentLayoutResizer::Describe(Fields& field)
{
    field("layoutsToResize", layoutsToResize);
}

void ResolutionDependentLayoutResizer::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
}

void ResolutionDependentLayoutResizer::OnStart()
{
    // The native height has to be set before the first call, or that call would measure from 0.
    oldScreenHeight = RoundToInt(InterfaceCamera::NATIVE_SIZE.y);
    OnResolutionChanged();
    broker->Receive<ResolutionChangedMessage>().Subscribe(BIND(OnResolutionChanged));
}

void ResolutionDependentLayoutResizer::OnResolutionChanged()
{
    const int height = RoundToInt(InterfaceCamera::VisibleSize().y);
    for (const Ref<LayoutRect>& layout : layoutsToResize) {
        // Only the difference is applied: going from 1080 to 1200 passes -120, and going back
        // passes 120, which cancels it. An empty entry is logged and the rest are still resized.
        if (layout)
            layout->Reshape(Vector2(0, oldScreenHeight - height), {});
        else
            Logger::Error(fmt::format("{}, OnResolutionChanged, layout == null", LogName()));
    }
    oldScreenHeight = height;
}
