#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"

class IMessageBrokerGlobal;

/// Watches the screen: narrows one that is wider than 16:9, and announces changes of its size and window mode.
class ScreenExtensions : public Component {
public:
    NAMED_ENUM(State, Fullscreen, Window);
    NAMED_ENUM(AspectRatio, SixteenToNine, FourToThree, SixteenToTen);

    static constexpr float THE_MOST_NARROW_RESOLUTION = 1.7777778f;

    /// Whether the screen is a narrower strip than 16:9.
    static bool IsNarrowScreen();
    static AspectRatio Aspect();

    void Construct(Ref<IMessageBrokerGlobal> globalBroker);

    int InitialScreenWidth() const { return initialScreenWidth; }
    int InitialScreenHeight() const { return initialScreenHeight; }

protected:
    void OnWake() override;

private:
    void OnUpdate() override;
    void WatchWindowMode();
    void OnWindowModeChanged();
    Routine FixNarrowScreen();
    Routine ChangeResolution();

    Ref<IMessageBrokerGlobal> broker;

    int width = 0;
    int height = 0;
    int initialScreenWidth = 0;
    int initialScreenHeight = 0;
    State state = State::Window;
    Routine narrowScreenFix;
    Routine resolutionChangingRoutine;
};
