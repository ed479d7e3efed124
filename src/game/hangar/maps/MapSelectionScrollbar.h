#pragma once

#include "game/Engine.h"

class IMessageBrokerGlobal;
class MapSelector;
class ProfileInfo;
namespace engine {
class ScrollArea;
class Touchable;
} // namespace engine

/// The strip of map tiles. A tap brings a tile to the middle of the screen, and a tap on it there chooses its map.
class MapSelectionScrollbar : public Component {
public:
    /// None until the page has first been shown.
    static Ref<MapSelectionScrollbar> Instance() { return instance; }

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    /// True if the tile was chosen, and false if it had to be centred first.
    bool SelectedItemToCenter(const Ref<Touchable>& item);

    Ref<ScrollArea> ScrollableArea() const;
    Ref<MapSelector> SelectedMap() const { return selectedMap; }

private:
    void OnWake() override { instance = this; }
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    /// Positive while the selected tile is left of the middle.
    float OffsetFromCenter() const;
    Routine MoveSelectedMapToCenter();

    static inline Ref<MapSelectionScrollbar> instance;

    float mapInCenterOffset = 20;
    float scrollingSpeed = 2;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
    Ref<MapSelector> selectedMap;
    Routine movingSelectedMapToCenter;
    bool isCentered = false;
};
