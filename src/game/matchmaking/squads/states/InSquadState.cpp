/*
 * Keeps the client in the squad's room and the squad's list in line with who is there. Enter takes
 * the step that fits the present connection, and the callbacks carry on until OnRoomJoined
 * compares the room with the squad. A lost connection starts TryReconnect, while another member's
 * departure starts a timed wait for him. Dispose stops the routines held in fields before the
 * listener is removed.
 */
#include "game/matchmaking/squads/states/InSquadState.h"

#include "engine/base/Format.h"
#include "game/core/tasks/CoroutineHelper.h"

void InSquadState::Enter()
{
    Realtime::SetOffline(false);
    Realtime::LocalPlayer()->Set(squadController.MyPlayer()->GetPlayerParameters());

    // The order of these checks matters. The lobby leads straight to the room, a wrong room has to
    // be left first, and the right room needs nothing. A client that is connected but in neither
    // goes by way of the lobby.
    if (!Realtime::IsConnectedAndReady())
        Connect();
    else if (Realtime::InLobby())
        JoinSquadRoom();
    else if (Realtime::InRoom() && Realtime::Room().Name() != squadController.SquadRoomName())
        Realtime::LeaveRoom();
    else if (Realtime::State() == RealtimeState::ConnectedToNameServer)
        Disconnect();
    else if (!Realtime::InRoom())
        JoinLobby();
}

void InSquadState::Dispose()
{
    // The mark must not outlive this state, or the captain of a later squad would take the player
    // for a late returner and kick him.
    Realtime::LocalPlayer()->EditLocally().Remove(RECONNECT_KEY);
    waitingForCaptain.Stop();
    reconnecting.Stop();
    PhotonSquadControllerState::Dispose();
}

void InSquadState::OnJoinFailed(RoomRefusal)
{
    constexpr int MAX_RETRIES = 4;
    // Four refusals are each answered with another try, and the fifth in a row is only logged.
    // Joining a room starts the count again.
    if (joinRoomFailedCounter >= MAX_RETRIES)
        return Logger::Error("Не смог зайти в комнату");
    ++joinRoomFailedCounter;
    JoinSquadRoom();
}

void InSquadState::OnRoomJoined()
{
    reconnectingProgress = false;
    joinRoomFailedCounter = 0;
    if (Realtime::Room().Name() != squadController.SquadRoomName()) {
        Realtime::LeaveRoom();
        return Logger::Error("room name invalid");
    }
    // What changed while the connection was under way has not been written.
    Realtime::LocalPlayer()->Set(squadController.MyPlayer()->GetPlayerParameters());

    // The reset comes first, so that a member missing from the room does not keep an old
    // readiness. The loop below then updates those who are present.
    ResetOtherSquadPlayersReadiness();

    const auto squad = squadController.Squad();
    bool isCaptainPresent = squadController.IsCaptain();
    for (const PlayerHandle& player : Realtime::OtherPlayers()) {
        const SquadMember member = PhotonPlayerModel::Of(*player);
        if (!member)
            continue;
        if (squad->ContainsPlayer(member->ID))
            squad->UpdatePlayer(member);
        else
            squad->AddPlayer(member);
        isCaptainPresent |= squad->IsCaptain(member->ID);
    }

    if (!squadController.IsCaptain())
        squadController.MyPlayer()->SetIsReady(false);
    // The captain's readiness follows his presence alone. On his own client isCaptainPresent
    // starts as true, so he is ready at once.
    squad->Captain()->SetIsReady(isCaptainPresent);

    // Absence proves nothing while squad players are in battle, so nobody is dropped and the squad
    // is not left.
    if (squadController.SquadPlayersInBattle())
        return;
    if (!isCaptainPresent)
        squadController.LeaveSquadWithReason(LeaveReasons::SquadPreparingToBattle);
    RemoveAbsentPlayers();
}

void InSquadState::ResetOtherSquadPlayersReadiness() const
{
    for (const SquadMember& member : squadController.Squad()->Players()) {
        if (*member != *squadController.MyPlayer())
            member->SetIsReady(false);
    }
}

void InSquadState::RemoveAbsentPlayers() const
{
    // OnRoomJoined may have left the squad just before this call, when the captain was not in the
    // room.
    if (!squadController.InSquad())
        return;
    for (const SquadMember& member : squadController.Squad()->Players()) {
        if (!PhotonSquadController::IsInRoom(member->ID))
            squadController.DropPlayer(member->ID);
    }
}

// A known member is updated. A stranger without the reconnect mark is new, and is added if the
// captain is in the room. A stranger with the mark was away and is no longer on the list, so the
// captain kicks him.
void InSquadState::OnPlayerEntered(const PlayerHandle& newcomer)
{
    const SquadMember member = PhotonPlayerModel::Of(*newcomer);
    if (!member)
        return;

    const auto squad = squadController.Squad();
    if (squad->ContainsPlayer(member->ID)) {
        squad->UpdatePlayer(member);
    } else if (!newcomer->Properties().Contains(RECONNECT_KEY)) {
        if (PhotonSquadController::IsInRoom(squad->Captain()->ID))
            squad->AddPlayer(member);
    } else if (squadController.IsCaptain()) {
        squadController.KickPlayer(member->ID);
    }
}

void InSquadState::OnPlayerLeft(const PlayerHandle& leaver)
{
    const auto squad = squadController.Squad();
    const std::optional<int> id = PhotonPlayerModel::IdOf(*leaver);
    if (!id || !squad->ContainsPlayer(*id))
        return;

    squad->GetPlayerByID(*id)->SetIsReady(false);
    // The captain's wait is kept in a field, so that Dispose can stop it and a second departure
    // starts it afresh.
    if (squad->IsCaptain(*id)) {
        waitingForCaptain.Stop();
        waitingForCaptain = CoroutineHelper::Start([&] { return WaitCaptainReconnect(); });
    } else {
        CoroutineHelper::Start([&] { return squadController.WaitPlayerReconnect(*id); });
    }
}

void InSquadState::OnDisconnected(DisconnectReason)
{
    // A failed attempt can report a disconnection as well. The flag keeps it from restarting the
    // routine and its count of attempts.
    if (std::exchange(reconnectingProgress, true))
        return;
    reconnecting.Stop();
    reconnecting = CoroutineHelper::Start([&] { return TryReconnect(); });
}

Routine InSquadState::TryReconnect()
{
    // The mark goes with the player's properties, where OnPlayerEntered on the other clients looks
    // for it.
    if (!Realtime::IsConnected())
        Realtime::LocalPlayer()->EditLocally()[RECONNECT_KEY] = true;

    for (int attempt = 1; reconnectingProgress && !Realtime::IsConnected(); ++attempt) {
        // Ten attempts are made three seconds apart, and the eleventh pass leaves the squad after
        // about thirty seconds.
        if (attempt > RECONNECT_COUNT) {
            reconnectingProgress = false;
            squadController.MyPlayer()->SetIsReady(false);
            squadController.LeaveSquadWithReason(LeaveReasons::EthernetFailed);
            co_return;
        }
        Logger::Error(Format("Photon connection lost. Try reconnect {0}", attempt));
        Connect();
        co_await Seconds(RECONNECT_SECONDS_INTERVAL);
    }
    // Cleared here as well as in OnRoomJoined, so that a connection lost again before the room is
    // reached starts a new round.
    reconnectingProgress = false;
}

Routine InSquadState::WaitCaptainReconnect()
{
    const int captain = squadController.Squad()->Captain()->ID;
    // Each check follows a pause, so the captain has the full thirty seconds before the squad
    // counts as dissolved.
    for (int check = 0; check < RECONNECT_COUNT; ++check) {
        co_await Seconds(RECONNECT_SECONDS_INTERVAL);
        if (PhotonSquadController::IsInRoom(captain))
            co_return;
    }
    squadController.LeaveSquadWithReason(LeaveReasons::Dissolved);
}
