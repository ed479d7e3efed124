#pragma once

#include "engine/base/Geometry.h"
#include "game/Engine.h"

class CorvaneSplashScreen;
class IMessageBrokerGlobal;
class ProfileInfo;

namespace engine {
class Widget;
} // namespace engine

/// The base of the buttons and panels of a battle's screen.
class AbstractClassForButtons : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> broker, Ref<ProfileInfo> profile, Ref<CorvaneSplashScreen> splashScreen);

    /// Its rectangle in screen pixels, and whether a touch there is meant for it alone.
    virtual Rect Coord() const = 0;
    virtual bool NeedDeadzone() const = 0;

protected:
    /// Empty for none.
    static Rect ScreenRectOf(const Ref<Widget>& widget);

    Ref<IMessageBrokerGlobal> messageBrokerGlobal;
    Ref<ProfileInfo> profileInfo;
    Ref<CorvaneSplashScreen> corvaneSplashScreen;
};
