/*
 * Turns the server's map list into a row of tiles in the hangar and keeps the mode buttons in step
 * with the game mode. The hangar's start message leads to the tiles: playable maps are gathered
 * first, because their number decides whether the random map gets a tile, then each tile is added
 * and placed, and at the end all are joined in one toggle group. A level change runs the same
 * placing code over the existing tiles. Static lookups work through the shared instance, which is
 * set on waking. Mode changes travel both ways, between the buttons and GameData.
 */
#include "game/hangar/maps/MapFramesCreator.h"

#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/value/Value.h"
#include "engine/widgets/ToggleButton.h"
#include "engine/widgets/ToggleGroup.h"
#include "game/core/extensions/ObjectExtensions.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/maps/MapSelector.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"

#include <span>

REGISTER_COMPONENT(MapFramesCreator);

namespace {

constexpr GameManager::MapId RANDOM_MAP = GameManager::MapId::random_map;

// A view into GameData's list, empty while there is no list, so the loops over it simply do
// nothing.
std::span<const Value> MapEntries()
{
    return GameData::mapsList ? std::span<const Value>(*GameData::mapsList) : std::span<const Value>();
}

GameManager::MapId IdOf(const Value& entry)
{
    return static_cast<GameManager::MapId>(entry.At("mapId").AsInt());
}

} // namespace

GameManager::MapId MapFramesCreator::GetMapForBattle(GameManager::MapId mapId)
{
    if (mapId != RANDOM_MAP) {
        Logger::Info(fmt::format("Go to map {}.", mapId));
        return mapId;
    }
    Logger::Info(fmt::format("Go to map {}, Chosen random map", mapId));
    // The random map is never put in this list, so a draw cannot give it back.
    const auto& maps = AvailableMaps();
    return maps.empty() ? GetTutorialMap() : ItemAt(maps, Random::Range(0, CountOf(maps)));
}

Ref<MapSelector> MapFramesCreator::GetMapItemById(GameManager::MapId mapId)
{
    if (!instance) {
        Logger::Error("GetMapItemById(). Instance == null!");
        return nullptr;
    }
    for (const Ref<MapSelector>& tile : instance->mapSelectionFrames) {
        if (tile->MapId() == mapId)
            return tile;
    }
    Logger::Error(fmt::format("GetMapItemById(). Not Found mapId {}", mapId));
    return nullptr;
}

GameManager::MapId MapFramesCreator::GetTutorialMap()
{
    // The first marked entry wins. Neither its level nor whether it is enabled is looked at.
    for (const Value& entry : MapEntries()) {
        if (entry.At("tutorMap").AsBool())
            return IdOf(entry);
    }
    throw std::out_of_range("Tutorial map not selected in admin panel");
}

void MapFramesCreator::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void MapFramesCreator::Describe(Fields& field)
{
    field.Required("mapSelectionFramePrefab", mapSelectionFramePrefab);
    field.Required("mapsContainer", mapsContainer);
    field.Required("firstFramePos", firstFramePos);
    field("mapFramesOffset", mapFramesOffset);
    field.Required("modeButtonGroup", modeButtonGroup);
}

void MapFramesCreator::OnWake()
{
    instance = this;
    broker->Receive<AfterHangarInitMessage>().Subscribe(BIND(CreateMapSelectionFrames));
    broker->Receive<GameModeChangedMessage>().Subscribe(BIND(OnGameModeChanged));
    broker->Receive<PlayerLevelChangedMessage>().Subscribe(BIND(OnPlayerLevelChanged));
    toggleBtnGroup = Object().GetOrAdd<ToggleGroup>();

    // The mode outlives the hangar, so it may have been chosen before these buttons existed.
    OnGameModeChanged();
    // Hooked up after the first sync, so that setting the starting index does not come back as a
    // player's choice.
    modeButtonGroup->changed += BIND(OnModeButtonSelected);
}

void MapFramesCreator::CreateMapSelectionFrames()
{
    FindAvailableMaps();
    for (const Value& entry : EntriesWithTiles())
        AddFrame(mapSelectionFramePrefab->Copy(), entry);
    GroupFrames();
}

Task<> MapFramesCreator::CreateMapSelectionFrames_Async()
{
    FindAvailableMaps();
    // The list of entries is held by the loop for its whole run, so it outlives the waits between
    // tiles.
    for (const Value& entry : EntriesWithTiles())
        AddFrame(co_await ObjectExtensions::InstantiateAsync(mapSelectionFramePrefab), entry);
    GroupFrames();
}

// Playable means enabled and not above the player's level: at level 5 a map of level 5 is in and
// one of level 6 is out.
void MapFramesCreator::FindAvailableMaps()
{
    availableMaps.clear();
    for (const Value& entry : MapEntries()) {
        if (IdOf(entry) != RANDOM_MAP && entry.At("isEnabled").AsBool() &&
            entry.At("mapLevel").AsInt() <= profile->Level())
            availableMaps.push_back(IdOf(entry));
    }
}

std::vector<Value> MapFramesCreator::EntriesWithTiles() const
{
    std::vector<Value> entries;
    for (const Value& entry : MapEntries()) {
        // A random choice needs at least two maps to choose from. Other maps get a tile even when
        // they cannot be played, and it shows as locked.
        if (IdOf(entry) != RANDOM_MAP || availableMaps.size() >= 2)
            entries.push_back(entry);
    }
    return entries;
}

/// The tile has woken outside the hidden page, so that it is ready before the page first shows.
void MapFramesCreator::AddFrame(const Ref<SceneObject>& tile, const Value& entry)
{
    tile->SetParent(mapsContainer, Keep::Local);
    mapSelectionFrames.push_back(tile->Get<MapSelector>());
    // A tile that fails to initialise is taken out of the list and destroyed, so the list holds no
    // half-made tile. The error still goes on and ends the building.
    try {
        InitFrame(CountOf(mapSelectionFrames) - 1, entry);
    } catch (const std::exception&) {
        mapSelectionFrames.pop_back();
        tile->DestroyNow();
        throw;
    }
}

void MapFramesCreator::InitFrame(int index, const Value& entry)
{
    // Tiles stand in a row to the right of the first: with an offset of 560, index 2 lies 1120
    // further on.
    const Vector2 step(mapFramesOffset * static_cast<float>(index), 0);
    ItemAt(mapSelectionFrames, index)
        ->Init(Vector2(firstFramePos->LocalPosition()) + step, IdOf(entry), entry.At("mapLevel").AsInt(),
               entry.At("fuelRequired").AsInt(), entry.At("isEnabled").AsBool());
}

void MapFramesCreator::GroupFrames()
{
    std::vector<Ref<ToggleButton>> toggles;
    toggles.reserve(mapSelectionFrames.size());
    for (const Ref<MapSelector>& tile : mapSelectionFrames)
        toggles.push_back(tile->UiToggleButton());
    toggleBtnGroup->SetToggles(std::move(toggles));
}

void MapFramesCreator::OnPlayerLevelChanged()
{
    const Ref<HangarController> hangar = HangarController::Instance();
    if (!hangar || !hangar->IsInitialized())
        return;

    // The available maps are not gathered again here, so the random entry is kept or dropped as it
    // was at building time, and an index still means the same tile.
    const std::vector<Value> entries = EntriesWithTiles();
    // While tiles are still being built there are fewer of them than entries, hence the smaller
    // count.
    for (int index = 0; index < std::min(CountOf(entries), CountOf(mapSelectionFrames)); ++index)
        InitFrame(index, entries[index]);
}

void MapFramesCreator::SetGameModePanelVisible(bool visible)
{
    modeButtonGroup->Object().SetActive(visible);
    // This can hide the group again, when no more than one mode is on offer.
    if (visible)
        RefreshModeButtons();
}

void MapFramesCreator::RefreshModeButtons()
{
    if (GameData::gameModes.empty())
        return;

    int index = 0;
    int shown = 0;
    for (const Ref<ToggleButton>& button : modeButtonGroup->Toggles()) {
        // The index advances with every button, offered or not. With modes 1 and 3 on offer,
        // buttons 0 and 2 stay and button 1 is hidden.
        const bool offered = std::ranges::count(GameData::gameModes, BtnIndexToGameMode(index++)) > 0;
        button->Object().SetActive(offered);
        shown += offered;
    }
    modeButtonGroup->Object().SetActive(shown > 1);
}

void MapFramesCreator::OnModeButtonSelected()
{
    // Skipping the current mode ends the circle in which a mode change selects a button and the
    // button sets the mode.
    if (const GameMode mode = BtnIndexToGameMode(modeButtonGroup->SelectedIndex()); !GameData::IsMode(mode))
        GameData::SetMode(mode);
}

void MapFramesCreator::OnGameModeChanged()
{
    // Buttons count from 0 and modes from 1, so mode 3 selects index 2. A mode of 0 would give -1
    // and is held at 0.
    modeButtonGroup->SetSelectedIndex(std::max(static_cast<int>(GameData::Mode()) - 1, 0));
    RefreshModeButtons();
}
