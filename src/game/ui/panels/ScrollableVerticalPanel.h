#pragma once

#include "game/ui/panels/VerticalPanel.h"

namespace engine {
class LayoutRect;
class ScrollArea;
class Widget;
} // namespace engine

/// The hangar's right-hand column: it orders its buttons by priority, scrolls, and ends above the bottom bar. A column
/// that runs on past the bar keeps its last button in sight on the bar's edge, and the buttons that scroll behind it
/// end above its top: one that its top would cut in two is out of sight whole.
class ScrollableVerticalPanel : public VerticalPanel {
public:
    void Describe(Fields& field) override;

    /// How far below the window the kept button's own place lies, in the units in which the scroll area moves its
    /// content: above 0 while the button is held on the window's edge.
    float KeptOverrun() const;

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
    float LowestKept() const;
    void KeepLastInView();
    float WholeButtonsAbove(float line) const;
    bool AnyButtonBelow(float line) const;

    Ref<ScrollArea> scrollableArea;
    Ref<Widget> bottomBar; ///< Of the main menu. Without one, the column keeps its height.
    Ref<SceneObject> bottomMask;
    Ref<PanelButton> keptInView; ///< Stays inside the window, however far below it the column reaches.
    Ref<SceneObject> moreBelow;  ///< Shown while a button of the column is out of sight behind `keptInView`.
    float stackedY = 0;          ///< Where the column has put it.

    Ref<LayoutRect> mainLayout;
    float contentLength = 0;
    int lastCamHeight = 0;
};
