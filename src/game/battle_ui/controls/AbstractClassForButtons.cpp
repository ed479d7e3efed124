/*
 * Keeps the services that derived buttons share and works out a widget's rectangle in screen
 * pixels.
 */
#include "game/battle_ui/controls/AbstractClassForButtons.h"

#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Widget.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/CorvaneSplashScreen.h"

void AbstractClassForButtons::Construct(Ref<IMessageBrokerGlobal> broker, Ref<ProfileInfo> profile,
                                        Ref<CorvaneSplashScreen> splashScreen)
{
    messageBrokerGlobal = std::move(broker);
    profileInfo = std::move(profile);
    corvaneSplashScreen = std::move(splashScreen);
}

Rect AbstractClassForButtons::ScreenRectOf(const Ref<Widget>& widget)
{
    if (!widget)
        return {};
    const Ref<InterfaceCamera> camera = InterfaceCamera::Of(widget->Object());
    const Rect area = Flatten(widget->WorldBounds());
    // The bounds are already flat here, so converting two opposite corners is enough to rebuild
    // the rectangle on the screen.
    return Rect::FromMinMax(camera->PointToScreen(area.Min()), camera->PointToScreen(area.Max()));
}
