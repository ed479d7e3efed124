#pragma once

#include "game/Engine.h"
#include "game/battle/GameManager.h"
#include "game/startup/GameMode.h"

#include <vector>

class IMessageBrokerGlobal;
class MapSelector;
class ProfileInfo;
namespace engine {
class ToggleGroup;
class Value;
} // namespace engine

/// The map selection: makes a tile for each of the server's maps, knows which can be played, and runs the mode buttons.
class MapFramesCreator : public Component {
public:
    static Ref<MapFramesCreator> Instance() { return instance; }
    /// As they were when the hangar started. Both throw without an instance.
    static const std::vector<GameManager::MapId>& AvailableMaps() { return instance->availableMaps; }
    static const std::vector<Ref<MapSelector>>& MapSelectionFrames() { return instance->mapSelectionFrames; }

    /// Draws a map in place of the random one. With none to draw from, that is the tutorial's.
    static GameManager::MapId GetMapForBattle(GameManager::MapId mapId);
    /// Logs an error and gives none if there is no such tile.
    static Ref<MapSelector> GetMapItemById(GameManager::MapId mapId);
    /// Throws if the server has marked none.
    static GameManager::MapId GetTutorialMap();
    static GameMode BtnIndexToGameMode(int index) { return static_cast<GameMode>(index + 1); }

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    void SetGameModePanelVisible(bool visible);
    /// Builds the tiles one a frame.
    Task<> CreateMapSelectionFrames_Async();

private:
    void OnWake() override;

    void CreateMapSelectionFrames();
    void FindAvailableMaps();
    std::vector<Value> EntriesWithTiles() const;
    void AddFrame(const Ref<SceneObject>& tile, const Value& entry);
    void InitFrame(int index, const Value& entry);
    void GroupFrames();
    void OnPlayerLevelChanged();

    void RefreshModeButtons();
    void OnModeButtonSelected();
    void OnGameModeChanged();

    static inline Ref<MapFramesCreator> instance;

    Ref<SceneObject> mapSelectionFramePrefab;
    Ref<SceneObject> mapsContainer;
    Ref<SceneObject> firstFramePos;
    float mapFramesOffset = 560;
    Ref<ToggleGroup> modeButtonGroup;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
    Ref<ToggleGroup> toggleBtnGroup;
    std::vector<Ref<MapSelector>> mapSelectionFrames;
    std::vector<GameManager::MapId> availableMaps;
};
