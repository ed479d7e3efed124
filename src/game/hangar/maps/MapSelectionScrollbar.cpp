/*
 * Scrolls the strip until the selected tile is in the middle, and decides whether a tap centres a
 * tile or chooses its map. OnStart picks the first tile to centre, so the tiles must have been
 * built by then. The routine and the taps share selectedMap and isCentered, which is set when the
 * routine finishes.
 */
#include "game/hangar/maps/MapSelectionScrollbar.h"

#include "engine/content/Fields.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/ToggleButton.h"
#include "engine/widgets/Touchable.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/maps/MapFramesCreator.h"
#include "game/hangar/maps/MapSelector.h"
#include "game/server/ProfileInfo.h"
#include "game/ui/pages/GUIPager.h"

REGISTER_COMPONENT(MapSelectionScrollbar);

namespace {

constexpr float HALF_SCREEN_WIDTH = InterfaceCamera::NATIVE_SIZE.x / 2;

} // namespace

void MapSelectionScrollbar::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void MapSelectionScrollbar::Describe(Fields& field)
{
    field("mapInCenterOffset", mapInCenterOffset);
    field("scrollingSpeed", scrollingSpeed);
}

Ref<ScrollArea> MapSelectionScrollbar::ScrollableArea() const
{
    return Object().Get<ScrollArea>();
}

void MapSelectionScrollbar::OnEnable()
{
    broker->Publish(MapSelectionAppearedMessage{true});
}

void MapSelectionScrollbar::OnDisable()
{
    // After the strip is shown again, no map can be chosen until the centring routine has finished
    // anew.
    isCentered = false;
    broker->Publish(MapSelectionAppearedMessage{false});
}

void MapSelectionScrollbar::OnStart()
{
    // The room after the last tile lets it reach the middle too.
    const Ref<ScrollArea> area = ScrollableArea();
    area->SetContentLength(area->MeasureContentLength() + HALF_SCREEN_WIDTH);

    for (const Ref<MapSelector>& tile : MapFramesCreator::MapSelectionFrames()) {
        // The first tile is the fallback. The map played last replaces it if it can still be
        // played.
        if (!selectedMap || (static_cast<int>(tile->MapId()) == profile->lastMapId && tile->IsMapAvailableForPlay()))
            selectedMap = tile;
    }
    if (selectedMap)
        movingSelectedMapToCenter = MoveSelectedMapToCenter();
}

float MapSelectionScrollbar::OffsetFromCenter() const
{
    return HALF_SCREEN_WIDTH - selectedMap->Object().Position().x;
}

Routine MapSelectionScrollbar::MoveSelectedMapToCenter()
{
    const Ref<ScrollArea> area = ScrollableArea();
    for (float offset = OffsetFromCenter(); std::abs(offset) > mapInCenterOffset;) {
        offset = OffsetFromCenter();
        // The step shrinks with the distance, so the strip slows down near the middle. A tile left
        // of it has a positive offset, which lowers the scroll value.
        area->SetValue(area->Value() - scrollingSpeed * Time::SmoothDelta() * offset / HALF_SCREEN_WIDTH);
        co_await NextFrame();
    }
    selectedMap->UiToggleButton()->SetOn(true);
    isCentered = true;
}

bool MapSelectionScrollbar::SelectedItemToCenter(const Ref<Touchable>& item)
{
    selectedMap = item->Object().Get<MapSelector>();
    // isCentered stays true when another tile is tapped, so the distance is tested too: with the
    // default 20, a tile 15 away is chosen and one 300 away is scrolled in.
    if (isCentered && std::abs(OffsetFromCenter()) < mapInCenterOffset) {
        profile->lastMapId = static_cast<int>(selectedMap->MapId());
        GUIPager::SetActivePage("ConsumablesPage", true, true);
        return true;
    }
    if (Object().IsActiveInScene()) {
        // Two routines running at once would both move the strip in each frame.
        movingSelectedMapToCenter.Stop();
        movingSelectedMapToCenter = MoveSelectedMapToCenter();
    }
    return false;
}
