/*
 * Brings the client into the squad's room through Enter and the connection callbacks, or
 * disconnects it when there is no squad. In the room, the captain updates the squad from the
 * players present and kicks those who do not belong to it. A member who leaves the room is removed
 * from the squad, but a captain who leaves it stays in.
 */
#include "game/matchmaking/squads/states/BattlePreparingState.h"

void BattlePreparingState::Enter()
{
    if (!Realtime::IsConnectedAndReady())
        Connect();
    else if (!squadController.InSquad())
        Disconnect();
    else if (Realtime::InLobby())
        JoinSquadRoom();
}

void BattlePreparingState::OnLobbyJoined()
{
    if (squadController.InSquad())
        JoinSquadRoom();
    else
        Disconnect();
}

void BattlePreparingState::OnRoomJoined()
{
    if (!squadController.IsCaptain())
        return;

    const auto squad = squadController.Squad();
    for (const PlayerHandle& player : Realtime::OtherPlayers()) {
        if (const SquadMember member = PhotonPlayerModel::Of(*player))
            squad->UpdatePlayer(member);
    }
    // Players in battle are missing from this room without having left the squad, so their absence
    // must not get them kicked.
    if (squadController.SquadPlayersInBattle())
        return;
    for (const SquadMember& member : squad->Players()) {
        if (!PhotonSquadController::IsInRoom(member->ID))
            squadController.KickPlayer(member->ID);
    }
}

void BattlePreparingState::OnPlayerEntered(const PlayerHandle& newcomer)
{
    const std::optional<int> id = PhotonPlayerModel::IdOf(*newcomer);
    if (id && squadController.IsCaptain() && !squadController.Squad()->ContainsPlayer(*id))
        squadController.KickPlayer(*id);
}

void BattlePreparingState::OnPlayerLeft(const PlayerHandle& leaver)
{
    const auto squad = squadController.Squad();
    const std::optional<int> id = PhotonPlayerModel::IdOf(*leaver);
    if (squad && id && !squad->IsCaptain(*id))
        squad->RemovePlayer(*id);
}
