#pragma once

#include "game/ui/panels/VerticalPanel.h"

namespace engine {
class LayoutRect;
class ScrollArea;
class Widget;
} // namespace engine

/// The hangar's right-hand column: it orders its buttons by priority, scrolls, and ends above the bottom bar.
class ScrollableVerticalPanel : public VerticalPanel {
public:
    void Describe(Fields& field) override;

protected:
    void OnStart() override;
    void PlaceButtons() override;
    void AlignByTop() override;

private:
    void OnLateUpdate() override;
    void OrderButtons();
    void FitToScreen();
    bool EndsAtBottomBar() const;
    float FittedBottom() const;
    float ScreenBottom() const;

    Ref<ScrollArea> scrollableArea;
    Ref<Widget> bottomBar; ///< Of the main menu. Without one, the column keeps its height.
    Ref<SceneObject> bottomMask;

    Ref<LayoutRect> mainLayout;
    float contentLength = 0;
    int lastCamHeight = 0;
};
