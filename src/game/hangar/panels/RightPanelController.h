#pragma once

#include "game/Engine.h"

#include <optional>
#include <utility>

class IMessageBrokerGlobal;
class VerticalPanel;
namespace engine {
class ScrollArea;
class Touchable;
} // namespace engine

/// Makes the right panel's column a drawer. Closed, the column is shifted up until only its pull button shows.
class RightPanelController : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker);
    void Describe(Fields& field) override;

    bool IsShow() const { return isShow; }
    void SetActiveArea(bool active);

private:
    void OnWake() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void OnHangarStarted();
    void OnPullClick() { MoveContent(!isShow); }
    void OnRelease();

    void UpdateContainerPosition();
    /// 0 when the drawer is closed, and `height` when it is fully open.
    float PullDistance() const;
    void SetPullDistance(float distance);
    void MoveContent(bool open);
    Task<> Slide(bool open, CancelToken token);
    void HidePanel();
    void SetShown(bool shown);
    bool NeedResetPanel() const;
    /// How far the open column's end runs on below its window. A player pushes the column up by as much to see its
    /// last buttons, and the drawer stays open for it: the pull is measured as if the window were that much longer.
    float OpenOverrun() const;

    Ref<SceneObject> btnBaseKit;
    Ref<Touchable> btnPull;
    Ref<ScrollArea> scrollableArea;
    Ref<VerticalPanel> verticalPanel;
    Ref<SceneObject> arrowSprite;
    Ref<SceneObject> indicator;
    Ref<SceneObject> btnSale; ///< The two sale buttons sit above the drawer.
    Ref<SceneObject> btnFlashSale;
    Ref<SceneObject> questIndicator;
    Ref<SceneObject> chatIndicator;
    Ref<SceneObject> wheelOfFortuneIndicator;
    Ref<SceneObject> coveredWhenOpen; ///< Lies under the open column, which has gaps between its buttons.

    Ref<IMessageBrokerGlobal> broker;
    bool isStarted = false;
    bool isShow = false;
    bool isScrolling = false;
    bool isMoving = false;
    std::pair<bool, bool> shownSales;
    std::optional<Vector3> windowPosition; ///< The window's place without the sale buttons.
    float height = 0;
    CancelSource moving;
};
