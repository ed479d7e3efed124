#include "game/battle/GameManager.h"

#include "engine/scene/Scenes.h"
#include "game/startup/GameData.h"

GameManager::MapId GameManager::CurrentMap()
{
    if (const std::optional<MapId> map = FindCurrentMap())
        return *map;
    throw std::invalid_argument(fmt::format("The scene '{}' has no map id", Scenes::ActiveName()));
}

std::optional<GameManager::MapId> GameManager::FindCurrentMap()
{
    const auto id = EnumTableOf<MapId>().Find(Scenes::ActiveName());
    return id ? std::optional(static_cast<MapId>(*id)) : std::nullopt;
}

std::string GameManager::CurrentResourcesFolder()
{
    return EnumName(GameData::CurInterface());
}
