#include "game/hangar/panels/RightPanelController.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Touchable.h"
#include "game/bank/kits/KitsManager.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/MiscTools.h"
#include "game/ui/panels/PanelButton.h"
#include "game/ui/panels/ScrollableVerticalPanel.h"
#include "game/ui/panels/VerticalPanel.h"

REGISTER_COMPONENT(RightPanelController);

namespace {

/// A closed drawer opens when pulled beyond this, and an open one cannot rest before it.
constexpr float HIDE_PANEL_POSITION = 200;
/// An open drawer closes when it is let go before this.
constexpr float STAY_OPEN_POSITION = 300;
constexpr float PULL_BUTTON_LENGTH = 100;
constexpr float FLASH_SALE_DROP = 104;
constexpr float SALE_BUTTON_ROOM = 110;
constexpr int MOVE_FRAMES = 20;

bool IsOn(const Ref<SceneObject>& object)
{
    return object && object->IsActiveSelf();
}

bool Shows(const Ref<SceneObject>& object)
{
    return object && object->IsActiveInScene();
}

} // namespace

void RightPanelController::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
}

void RightPanelController::Describe(Fields& field)
{
    field("btnBaseKit", btnBaseKit);
    field.Required("btnPull", btnPull);
    field.Required("scrollableArea", scrollableArea);
    field.Required("VerticalPanel", verticalPanel);
    field.Required("arrowSprite", arrowSprite);
    field.Required("indicator", indicator);
    field("btnSale", btnSale);
    field("btnFlashSale", btnFlashSale);
    field("questIndicator", questIndicator);
    field("chatIndicator", chatIndicator);
    field("wheelOfFortuneIndicator", wheelOfFortuneIndicator);
    field("coveredWhenOpen", coveredWhenOpen);
}

void RightPanelController::OnWake()
{
    broker->Receive<AfterHangarInitMessage>().Subscribe(BIND(OnHangarStarted));

    // A closed drawer is held by its pull button, and an open one by its background.
    const Ref<Touchable> areaItem = scrollableArea->BackgroundItem();
    btnPull->down += {this, [this] { isScrolling |= !isShow; }};
    areaItem->down += {this, [this] { isScrolling |= isShow; }};
    btnPull->clicked += BIND(OnPullClick);
    btnPull->released += BIND(OnRelease);
    areaItem->released += BIND(OnRelease);
}

void RightPanelController::SetActiveArea(bool active)
{
    scrollableArea->SetEnabled(active);
}

void RightPanelController::OnHangarStarted()
{
    if (isShow)
        return;

    const Ref<KitsManager> kits = KitsManager::Instance();
    MiscTools::SetObjectsActivity(kits && kits->HasBaseKit(), btnBaseKit);
    scrollableArea->SetVisibleLength(PULL_BUTTON_LENGTH);
    UpdateContainerPosition();
    CallRepeating(1, 1, BIND(UpdateContainerPosition));
    HidePanel();
    isStarted = true;
}

void RightPanelController::OnDisable()
{
    isScrolling = false;
    if (coveredWhenOpen)
        coveredWhenOpen->SetActive(true);
}

void RightPanelController::OnUpdate()
{
    // Whatever lies under the column would show between its buttons once it begins to come down.
    if (coveredWhenOpen)
        coveredWhenOpen->SetActive(!isStarted || PullDistance() < 1);
    indicator->SetActive(!isShow && (Shows(questIndicator) || Shows(chatIndicator) || Shows(wheelOfFortuneIndicator)));
    if (const std::pair sales(IsOn(btnSale), IsOn(btnFlashSale)); std::exchange(shownSales, sales) != sales)
        UpdateContainerPosition();
}

void RightPanelController::OnLateUpdate()
{
    if (!isStarted)
        return;

    if (NeedResetPanel() && (isShow || PullDistance() != 0))
        HidePanel();
    if (isShow && PullDistance() > height)
        SetPullDistance(height);
}

void RightPanelController::OnRelease()
{
    // A press that turns into a swipe passes from the pull button to the background, and has not ended yet.
    if (scrollableArea->IsSwiping())
        return;

    isScrolling = false;
    const float pull = PullDistance();
    if (isShow ? pull + OpenOverrun() < STAY_OPEN_POSITION : pull > HIDE_PANEL_POSITION)
        MoveContent(!isShow);
    else if (!isShow && pull < 0)
        SetPullDistance(0);
}

void RightPanelController::UpdateContainerPosition()
{
    if (btnSale && btnFlashSale)
        btnFlashSale->SetPosition(btnSale->Position() + Axis::DOWN * (IsOn(btnSale) ? FLASH_SALE_DROP : 0));
    const int saleButtons = IsOn(btnSale) + IsOn(btnFlashSale);
    const Vector3 drop{0, -SALE_BUTTON_ROOM * static_cast<float>(saleButtons), 0};
    scrollableArea->Object().SetLocalPosition(drop);
    // The window that clips the column goes down with it, or the column would show behind the sale buttons.
    if (const Ref<SceneObject> window = scrollableArea->Window()) {
        if (!windowPosition)
            windowPosition = window->LocalPosition();
        window->SetLocalPosition(*windowPosition + drop);
    }

    height = 0;
    for (const Ref<PanelButton>& button : verticalPanel->Buttons()) {
        if (button && button->Object().IsActiveSelf() && button->Object().Name() != "btnPullPanel")
            height += button->height + verticalPanel->SpaceBetweenButtons();
    }
}

float RightPanelController::PullDistance() const
{
    return height - scrollableArea->Content()->LocalPosition().y;
}

void RightPanelController::SetPullDistance(float distance)
{
    // A swipe goes on from the area's value, so that is kept in step with the container.
    const float y = height - distance;
    const float range = scrollableArea->ContentLength() - scrollableArea->VisibleLength();
    scrollableArea->SetValue(range > 0 ? y / range : 0);

    const Ref<SceneObject> container = scrollableArea->Content();
    container->SetLocalPosition({container->LocalPosition().x, y, 0});
}

void RightPanelController::MoveContent(bool open)
{
    isMoving = true;
    Slide(open, moving.Restart());
}

Task<> RightPanelController::Slide(bool open, CancelToken token)
{
    for (int frame = 1; frame <= MOVE_FRAMES; ++frame) {
        co_await NextFrame(token);
        SetPullDistance(Lerp(PullDistance(), open ? height : 0, static_cast<float>(frame) / MOVE_FRAMES));
    }
    SetShown(open);
    SetActiveArea(true);
}

void RightPanelController::HidePanel()
{
    SetPullDistance(0);
    SetShown(false);
}

void RightPanelController::SetShown(bool shown)
{
    moving.Cancel();
    isMoving = false;
    isShow = shown;
    arrowSprite->SetLocalEulerAngles({0, 0, shown ? 90 : -90});
}

bool RightPanelController::NeedResetPanel() const
{
    if (isScrolling || isMoving || scrollableArea->IsSwiping())
        return false;
    return !isShow || PullDistance() + OpenOverrun() < HIDE_PANEL_POSITION;
}

float RightPanelController::OpenOverrun() const
{
    const Ref<ScrollableVerticalPanel> column = verticalPanel->Object().Get<ScrollableVerticalPanel>();
    // Pushed up short of open, the column's end is that much higher than when open.
    return column ? std::max(column->KeptOverrun() + height - PullDistance(), 0.f) : 0;
}
