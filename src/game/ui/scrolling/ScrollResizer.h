#pragma once

#include "engine/inject/Injection.h"
#include "game/Engine.h"

class IMessageBrokerGlobal;
namespace engine {
class LayoutRect;
class ScrollArea;
class Slider;
} // namespace engine

/// Fits a scrolling column between the hangar's top and bottom bars, on a screen of any shape.
class ScrollResizer : public Component {
public:
    void Describe(Fields& field) override;
    void Construct(IfBound<Ref<IMessageBrokerGlobal>> globalBroker);

    void ResizeScreen();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Reshape();
    void MoveMaster();
    void FitContentLength(float growth);

    Ref<Slider> scrollbar;
    Ref<ScrollArea> scrollableArea;
    Ref<LayoutRect> mainLayout;
    Ref<SceneObject> down;
    Ref<SceneObject> up, up2, up3;
    Ref<SceneObject> master; ///< Keeps its distance from the top, and takes the aligned objects along.
    std::vector<Ref<SceneObject>> alignedObjects;

    // The column's measures at 1920 x 1080.
    float scrollableVisibleAreaFullHd = 230;
    float minLayoutYFullHd = -552;
    float distanceBetweenMasterAndObject = 75;
    float scrollAreaContentLenghtFullHd = 600;
    float scrollbarLenghtFullHd = 342;

    Ref<IMessageBrokerGlobal> broker;
    bool isFitted = false;
};
