/*
 * Holds what one tile knows about its map and answers whether that map can be played. The answer
 * is worked out on each call from the stored server flag and the profile's current level, so it
 * can change without a new Init. The tile's looks follow only when SetLocker runs.
 */
#pragma once

#include "game/Engine.h"
#include "game/battle/GameManager.h"

#include <string>
#include <vector>

class ActivatedUpDownButton;
class IMessageBrokerGlobal;
class ProfileInfo;
class WaitingIndicatorBase;
namespace engine {
class Label;
class Sprite;
class ToggleButton;
class Touchable;
} // namespace engine

/// One map's tile: its name and picture, its lock or its price in fuel, and how many are playing it.
class MapSelector : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    // May be called again on a living tile, as happens when the player's level changes.
    void Init(Vector2 position, GameManager::MapId map, int level, int fuel, bool enabledOnTheServer);
    void SetLocker();
    void SetPlayersCount(int count, bool showWaitingIndicator);
    void OnClick(const Ref<Touchable>& item);

    GameManager::MapId MapId() const { return mapId; }
    int MapLevel() const { return mapLevel; }
    int FuelRequired() const { return fuelRequired; }
    bool IsMapEnabledOnTheServer() const { return isMapEnabledOnTheServer; }
    // Reads the profile, so Construct has to come first.
    bool IsPlayerLevelEnoughToPlayThisMap() const;
    bool IsMapAvailableForPlay() const { return isMapEnabledOnTheServer && IsPlayerLevelEnoughToPlayThisMap(); }
    Ref<Touchable> UiItem() const;
    Ref<ToggleButton> UiToggleButton() const;

private:
    void OnWake() override;
    bool IsRandom() const { return mapId == GameManager::MapId::random_map; }
    std::string LockText() const;

    std::vector<Ref<Label>> mapNameLabels;
    Ref<SceneObject> locker;
    // Optional, like the waiting indicator: both are tested before use.
    Ref<ActivatedUpDownButton> disablerScript;
    Ref<SceneObject> mapLevelWrapper;
    Ref<SceneObject> fuelRequiredWrapper;
    std::vector<Ref<Sprite>> mapPreviewSprites;
    std::string sprCollection; ///< A sprite sheet with a picture for each map, named like the map.
    Ref<Label> lblMapAvailabilityLevel;
    bool showsOnlyMapLevel = false;
    Ref<Label> lblFuelRequired;
    Ref<SceneObject> playersCountWrapper;
    Ref<Label> lblPlayersCount;
    Ref<WaitingIndicatorBase> waitingIndicator;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
    GameManager::MapId mapId{};
    int mapLevel = 0;
    int fuelRequired = 0;
    bool isMapEnabledOnTheServer = false;
    // True if the last SetLocker found the tile open, and not merely that a check was made.
    bool alreadyCheckIfLocked = false;
};
