/*
 * Takes the player from the battle button to the departure for a map. A click leads to the first
 * battle, the quests page or ChooseMap. EnterBattle is the gate: it checks the player's fuel and,
 * for a captain, the squad's, then raises isBattleEntering and starts EnterBattleAsync. That waits
 * a frame, has SquadFacade start the battle and passes on to BattleEntering, which announces the
 * departure on the broker and leaves.
 */
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/realtime/Realtime.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/HangarPages.h"
#include "game/hangar/maps/MapFramesCreator.h"
#include "game/hangar/maps/MapSelector.h"
#include "game/matchmaking/squads/SquadFacade.h"
#include "game/rewards/quests/QuestsInfo.h"
#include "game/rewards/quests/QuestsUI.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/fuel/RefillGasTank.h"
#include "game/startup/GameData.h"

namespace {

constexpr const char* FIRST_BATTLE_KEY = "DidFirstBattlePlayed";

bool WasRandomMapChosen(const ProfileInfo& profile)
{
    return profile.lastMapId == static_cast<int>(GameManager::MapId::random_map);
}

/// Null if nobody in the squad has less.
SquadMember MemberShortOf(int fuelRequired)
{
    int leastFuel = 12;
    SquadMember holder = SquadFacade::MyPlayer();
    for (const SquadMember& member : SquadFacade::Players()) {
        if (member != holder && member->Fuel() < leastFuel) {
            holder = member;
            leastFuel = member->Fuel();
        }
    }
    return leastFuel < fuelRequired ? holder : nullptr;
}

} // namespace

void HangarController::OnBattleQuestsClick()
{
    Play(Sound::MapSelect);
    // The forced first battle is for a player outside a squad on a build that is not for
    // development; the stored key reads 0 until EnterFirstBattle sets it.
    if (Preferences::GetInt(FIRST_BATTLE_KEY) == 0 && !Device::IsDevelopmentBuild() && !SquadFacade::InSquad()) {
        EnterFirstBattle();
    } else if (GameData::IsGame(Game::Lumbrook) || QuestsInfo::IsAllQuestsCompleted()) {
        ChooseMap();
    } else {
        Open(HangarPages::QUESTS, Backing::Dark);
        QuestsUI::Instance()->MarkerizeQuestList();
        Announce(VoiceEventKey::CurrentQuests);
    }
}

void HangarController::EnterFirstBattle()
{
    const std::vector<GameManager::MapId>& maps = MapFramesCreator::AvailableMaps();
    const GameManager::MapId map = maps.empty() ? GameManager::MapId::LoadingScene : maps.front();
    Preferences::SetInt(FIRST_BATTLE_KEY, 1);
    Logger::Info(fmt::format("Go to map {}", EnumName(map)));
    EnterBattle(map);
}

void HangarController::ChooseMap()
{
    // A squad member who is not the captain doesn't pick the map and goes straight to the
    // consumables.
    if (SquadFacade::InSquad() && !SquadFacade::IsCaptain())
        Open(HangarPages::CONSUMABLES, Backing::Dark);
    else
        Open(HangarPages::MAP_SELECTION, Backing::Dark, VoiceEventKey::MapSelection);
}

int HangarController::FuelRequiredFor(GameManager::MapId map) const
{
    if (profile->IsBattleTutorial())
        return 0;
    // After a random choice the price is that of the random map's own tile, not of the map that
    // was passed in.
    const Ref<MapSelector> tile =
        MapFramesCreator::GetMapItemById(WasRandomMapChosen(*profile) ? GameManager::MapId::random_map : map);
    // A map without a tile costs nothing, so the fuel check in EnterBattle lets it through.
    return tile ? tile->FuelRequired() : 0;
}

void HangarController::EnterBattle(GameManager::MapId map)
{
    // The battle starts a frame later, so a second click in between would start it twice. The flag
    // is raised after both fuel checks, so a refused attempt can be repeated.
    if (isBattleEntering)
        return;

    const int fuelRequired = FuelRequiredFor(map);
    if (fuelRequired > profile->Fuel()) {
        RefillGasTank::Instance()->ShowRefillGasTankWindow();
        return Announce(VoiceEventKey::NotEnoughFuel);
    }

    // For anyone but the captain this is null and the squad's fuel is not looked at.
    if (const SquadMember member = SquadFacade::IsCaptain() ? MemberShortOf(fuelRequired) : nullptr)
        return SquadFacade::PlayerNotEnoughFuel(member->ID);

    isBattleEntering = true;
    profile->fuelRequired = fuelRequired;
    EnterBattleAsync(map);
}

Task<> HangarController::EnterBattleAsync(GameManager::MapId map)
{
    co_await NextFrame();
    Realtime::SetOffline(profile->IsBattleTutorial());
    // A member who is not the captain starts nothing here but still goes on to BattleEntering.
    if (!SquadFacade::InSquad() || SquadFacade::IsCaptain())
        SquadFacade::StartBattle(static_cast<int>(map), WasRandomMapChosen(*profile));
    BattleEntering(map);
}

Routine HangarController::BattleEntering(GameManager::MapId map)
{
    if (SquadFacade::InSquad())
        broker->Publish(SquadWentToBattleMessage{});
    else
        broker->Publish(WentToBattleMessage{});
    co_await LeaveForBattle(map);
}
