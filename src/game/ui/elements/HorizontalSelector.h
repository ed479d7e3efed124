#pragma once

#include "game/Engine.h"

#include <optional>

namespace engine {
class ScrollArea;
class ToggleButton;
} // namespace engine

/// Turns a sideways scroll view of radio buttons into a selector: the chosen item glides to the middle, and the
/// scrolling keeps within bounds. Offsets are in world units from the view's left edge.
class HorizontalSelector : public Tracked {
public:
    static constexpr bool IS_STANDALONE = false;

    /// Starts the animation, which runs until `Disable`.
    HorizontalSelector& Initialize(const Ref<engine::ScrollArea>& scrollView);
    void Enable();
    /// The items stay where they are.
    void Disable();

    /// A copy of the item template as the last item; its radio button is the template's.
    Ref<engine::ToggleButton> AddItem(std::string_view itemTemplate);
    void Select(int index);

    bool IsAnimationEnabled() const { return isAnimationEnabled; }
    void SetIsAnimationEnabled(bool value) { isAnimationEnabled = value; }

    /// The index of the radio button that was turned on, once the view is aligned to it.
    Event<int> SelectedEvent;

    // Pointer handlers, in world units; only a desktop registers them, in place of the view's own drag, which moves
    // it on a phone.
    void OnMouseDown(float x);
    void OnMouseMove(float x);
    void OnMouseUp(float x);

    // What the bounds are made of, for tests and the container.
    float CurrentOffset() const;
    std::optional<float> PendingTarget() const { return scrollOffset; }
    float LeftBound() const;
    float Limit(float wanted) const;

    float speedAnimation = 0.1f;
    float minDeltaAnimation = 0.5f;
    float delayAnimation = 25; ///< Milliseconds of scaled time between steps.
    float dragAnimationSpeed = 3;
    float leftBoundRatio = 0.5f;
    float rightBoundRatio = 0.5f;
    float alignRatio = 0.5f;

private:
    Task<> Animate(CancelToken token);
    void OnScrollerValue(const Ref<engine::ScrollArea>& view);
    void OnItemValue(const Ref<engine::ToggleButton>& button);
    void AlignTo(const SceneObject& item);
    void SetOffset(float offset);
    /// For a ratio of the free width; in the view's frame.
    float OffsetOf(const SceneObject& item, float ratio) const;
    float LeftEdge(const SceneObject& item) const;
    float Width(const SceneObject& item) const;
    float ViewWidth() const;
    bool WasTouched() const;
    void Subscribe(bool listens);
    /// The mouse's press, moves and release, while it went down over the view.
    void FollowMouse();
    bool IsOverView(Vector2 screenPoint) const;

    Ref<engine::ScrollArea> scrollView;
    Ref<engine::ToggleButton> firstItem;
    Ref<engine::ToggleButton> lastItem;
    std::optional<float> scrollOffset;
    CancelSource tokenSource;
    Task<> animation;
    bool isAnimationEnabled = true;
    bool isMouseDown = false;
    bool isDragging = false;
    bool isSkipScrollHandler = false;
    bool followsMouse = false;
    float mouseDragStartX = 0;
    float lastPointerX = 0;
    float scrollOffsetDragStartPosition = 0;
};
