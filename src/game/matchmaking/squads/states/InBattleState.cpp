/*
 * Leaves the current room and, for a member who is not the captain, looks for the room the captain
 * has gone to. Reaching the lobby starts a search that asks about him every second, and
 * OnCaptainFound joins his room when the answer fits. findStarted ties these together: clearing it
 * ends the loop and makes late answers count for nothing.
 */
#include "game/matchmaking/squads/states/InBattleState.h"

#include "game/battle/GameManager.h"
#include "game/battle/connection/BattleConnectManager.h"
#include "game/core/tasks/CoroutineHelper.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/MessageBox.h"

void InBattleState::Enter()
{
    if (Realtime::InRoom())
        Realtime::LeaveRoom();
}

void InBattleState::Dispose()
{
    findStarted = false;
    search.Stop();
    PhotonSquadControllerState::Dispose();

    // The battle's own message went with its scene, a frame after it appeared.
    if (hasGivenUp)
        MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("squadCaptainMissing"));
}

void InBattleState::OnLobbyJoined()
{
    // The exchange stands last, so the flag is set only for a member with a captain to follow, and
    // a second arrival in the lobby starts no second search.
    if (!squadController.InSquad() || squadController.IsCaptain() || std::exchange(findStarted, true))
        return;
    search.Stop();
    search = CoroutineHelper::Start([&] { return JoinToCaptainRoom(); });
}

Routine InBattleState::JoinToCaptainRoom()
{
    constexpr int MAX_SECONDS_IN_BATTLE_SCENE = 60;
    const std::string captain = std::to_string(squadController.Squad()->Captain()->ID);

    for (int seconds = 0; findStarted;) {
        const Ref<BattleConnectManager> battle = BattleConnectManager::Instance();
        // Time counts only while the battle's manager exists, because the increment follows the
        // &&. Passes 1 to 60 still ask, and the 61st gives up.
        if (battle && ++seconds > MAX_SECONDS_IN_BATTLE_SCENE) {
            findStarted = false;
            hasGivenUp = true;
            battle->ToHangar(GameManager::NO_RESPONSE_CAUSE);
            co_return;
        }
        squadController.FindPlayers({captain}, BIND(OnCaptainFound));
        co_await Seconds(1);
    }
}

void InBattleState::OnCaptainFound(const std::vector<bool>& online, const std::vector<std::string>& rooms)
{
    if (!findStarted || online.empty() || rooms.empty() || !online.front())
        return;

    // The room's units are created as it is joined, and would be lost with any scene but the battle's.
    const std::string& room = rooms.front();
    // An empty name or the squad's own room means that the captain is not in a battle room yet, so
    // the search simply asks again.
    if (room.empty() || room == squadController.SquadRoomName() || !BattleConnectManager::Instance())
        return;
    findStarted = false;
    Realtime::JoinRoom(room);
}
