/*
 * Runs a squad over a realtime room: it holds at most one current state object, sends commands as
 * events and acts on those that arrive. OnEvent lets an event through only if SendData::Of accepts
 * it and its sender is a member; fuel, readiness and leaving count from any member, the rest only
 * from the captain, by way of Obey. Creating, joining, leaving and the battle's start move the
 * state with SetState. Changes to the own player go the other way, from the model's events into
 * his player properties.
 */
#include "game/matchmaking/squads/room/PhotonSquadController.h"

#include "engine/base/Format.h"
#include "engine/realtime/Realtime.h"
#include "game/matchmaking/squads/states/BattlePreparingState.h"
#include "game/matchmaking/squads/states/InBattleState.h"
#include "game/matchmaking/squads/states/InSquadState.h"
#include "game/matchmaking/squads/states/RoomListenState.h"

PhotonSquadController::PhotonSquadController(SquadMember myPlayer) : SquadController(std::move(myPlayer))
{
    Realtime::EventReceived() += BIND(OnEvent);
    Realtime::AnswerReceived() += BIND(OnFindPlayersRequestDone);
}

PhotonSquadController::~PhotonSquadController() = default;

void PhotonSquadController::Dispose()
{
    Realtime::EventReceived() -= BIND(OnEvent);
}

void PhotonSquadController::SetState(State state)
{
    // Asking for the current state again does nothing: no Dispose, no Enter, no event.
    if (state == currentState)
        return;
    if (currentControllerState) {
        currentControllerState->Dispose();
        FreeInNextFrame(std::move(currentControllerState));
    }
    // Set before Enter, so whatever runs from there already sees the new state.
    currentState = state;
    currentControllerState = CreateState(state);
    currentControllerState->Enter();
    OnStateChangedEvent(state);
}

std::unique_ptr<PhotonSquadControllerState> PhotonSquadController::CreateState(State state)
{
    switch (state) {
    case State::InSquadState:
        return std::make_unique<InSquadState>(*this);
    case State::BattlePreparingState:
        return std::make_unique<BattlePreparingState>(*this);
    case State::InBattleState:
        return std::make_unique<InBattleState>(*this);
    case State::RoomsListenState:
        return std::make_unique<RoomListenState>(*this);
    default:
        return std::make_unique<NotInSquadState>(*this);
    }
}

// It is often the state itself that asks for the next one.
Task<> PhotonSquadController::FreeInNextFrame(std::unique_ptr<PhotonSquadControllerState> state)
{
    // The parameter lives in the coroutine's frame, so it owns the old state across the wait.
    co_await NextFrame();
    state = nullptr;
}

void PhotonSquadController::Reconnect()
{
    // There is no state object until the first change away from NotInSquadState, the initial
    // value.
    if (currentControllerState)
        currentControllerState->Connect();
}

void PhotonSquadController::CreateSquad()
{
    // Set before the state changes, so SquadRoomName is already right when the new state enters.
    squadRoomName = GetRoomName(*MyPlayer());
    SquadController::CreateSquad();
    // The squad is ready only when every member is, its creator included.
    MyPlayer()->SetIsReady(true);
    SetState(State::InSquadState);
}

void PhotonSquadController::JoinSquad(std::shared_ptr<Model> model)
{
    // The name has to be taken first, since the next line moves the model away. The model must
    // already have a captain.
    squadRoomName = GetRoomName(*model->Captain());
    SquadController::JoinSquad(std::move(model));
    SetState(State::InSquadState);
}

void PhotonSquadController::LeaveSquad()
{
    // Sent first, while IsCaptain can still be answered for this squad. A captain's leaving ends
    // the squad for the others; a member's leaving only removes him from their models.
    SendCommandToOthers(IsCaptain() ? Command::DISSOLVE_SQUAD : Command::Leave);
    squadPlayersInBattle = false;
    SquadController::LeaveSquad();
    SetState(State::NotInSquadState);
}

void PhotonSquadController::LeaveSquadWithReason(LeaveReasons reason)
{
    // During a battle the reason is only kept, and a later one replaces it. OnBattleEnded picks it
    // up.
    if (currentState == State::InBattleState)
        leaveAfterBattle = reason;
    else
        SquadController::LeaveSquadWithReason(reason);
}

void PhotonSquadController::KickPlayer(int playerID)
{
    if (IsCaptain())
        SendCommandToAll(Command::KICK, playerID);
}

void PhotonSquadController::DropPlayer(int playerID)
{
    const auto model = Squad();
    if (IsCaptain())
        KickPlayer(playerID);
    // Removed without waiting for his Leave command, because SendData::Of accepts none from a
    // player who is not in the room.
    model->RemovePlayer(playerID);
}

void PhotonSquadController::StartBattle(const WireValue& data)
{
    // The others come here through Obey with the same data, so only the captain passes it on.
    if (IsCaptain())
        SendCommandToOthers(Command::GO_TO_BATTLE, data);
    squadPlayersInBattle = true;
    SquadController::StartBattle(data);
    SetState(State::InBattleState);
}

void PhotonSquadController::OnBattleEnded()
{
    // A second end does nothing, for example when the captain's BATTLE_CANCELED comes after this
    // player is back in the squad.
    if (currentState == State::NotInSquadState || currentState == State::InSquadState)
        return;
    if (IsCaptain() && Realtime::InRoom())
        SendCommandToOthers(Command::BATTLE_CANCELED);
    SquadController::OnBattleEnded();
    SetState(InSquad() ? State::InSquadState : State::NotInSquadState);
    // This comes after SetState: in InBattleState the reason would just be stored again. The
    // exchange clears it, so it is used once.
    if (const auto reason = std::exchange(leaveAfterBattle, std::nullopt))
        LeaveSquadWithReason(*reason);
}

bool PhotonSquadController::IsInRoom(int playerID)
{
    // A player without a numeric user id gives an empty optional, which equals no id.
    return std::ranges::any_of(
        Realtime::Players(), [=](const PlayerHandle& player) { return PhotonPlayerModel::IdOf(*player) == playerID; });
}

bool PhotonSquadController::CheckAllPlayersInRoom() const
{
    // InSquad is tested first, so Squad() is not followed when there is no squad.
    return InSquad() && std::ranges::all_of(Squad()->Players(), IsInRoom, &PhotonPlayerModel::ID);
}

std::string PhotonSquadController::GetRoomName(const PhotonPlayerModel& captain) const
{
    // Captain 42 gives "squad_42", so a member can work out the room from the captain alone.
    return Format("squad_{0}", captain.ID);
}

std::shared_ptr<PhotonSquadController::Model> PhotonSquadController::CreateNewSquadModel() const
{
    return std::make_shared<PhotonPlayerModelSquad>();
}

void PhotonSquadController::LinkSquad(Model& model)
{
    SquadController::LinkSquad(model);
    model.OnPlayerUpdated += BIND(OnPlayerUpdated);
    model.OnRemovePlayer += BIND(OnRemovePlayer);
}

void PhotonSquadController::OnPlayerUpdated(const SquadMember& member)
{
    // The comparison is by id, because UpdatePlayer passes the incoming copy and not the member
    // itself. Other members' changes stop here, since only the local player's properties are
    // written below.
    if (*member != *MyPlayer() || !Realtime::IsConnectedAndReady())
        return;
    Realtime::Settings().nickname = member->NickName();
    // All the properties are set, whichever one changed.
    Realtime::LocalPlayer()->Set(member->GetPlayerParameters());
}

void PhotonSquadController::OnRemovePlayer()
{
    // Once a missing member is removed, the remaining ones may all be in the room, and then nobody
    // is left to wait for.
    if (squadPlayersInBattle && CheckAllPlayersInRoom())
        squadPlayersInBattle = false;
}

void PhotonSquadController::SendCommandToOthers(Command command, WireValue data, const Delegate<>& afterAction) const
{
    SendCommand(SendTo::Others, 0, command, std::move(data), afterAction);
}

void PhotonSquadController::SendCommandToAll(Command command, WireValue data, const Delegate<>& afterAction) const
{
    SendCommand(SendTo::All, 0, command, std::move(data), afterAction);
}

void PhotonSquadController::SendCommandTo(int actorID, Command command, WireValue data,
                                          const Delegate<>& afterAction) const
{
    SendCommand(SendTo::Actors, actorID, command, std::move(data), afterAction);
}

// The actor's id counts only for SendTo::Actors; the other callers pass 0.
void PhotonSquadController::SendCommand(SendTo target, int actorID, Command command, WireValue data,
                                        const Delegate<>& afterAction) const
{
    const WireValue record = std::make_shared<SendData>(MyPlayer()->ID, command, std::move(data));
    if (target == SendTo::Actors)
        Realtime::RaiseEventFor(SendData::SQUAD_COMMANDS_EVENT_CODE, record, {actorID});
    else
        Realtime::RaiseEvent(SendData::SQUAD_COMMANDS_EVENT_CODE, record, target);

    // Leaving the room often follows at once.
    Realtime::Flush();
    // Runs right after the flush, without waiting for any receiver.
    if (afterAction)
        afterAction();
}

void PhotonSquadController::OnEvent(const RealtimeEvent& event)
{
    const auto model = Squad();
    const auto order = model ? SendData::Of(event) : nullptr;
    // Being in the room is not enough, the sender must be in the model too. This also means that
    // GetPlayerByID below finds him.
    if (!order || !model->ContainsPlayer(order->senderID))
        return;

    // The data is the id of the player who lacks fuel, who need not be the sender. HasFittingData
    // has already made sure that it is an int.
    if (order->command == Command::NOT_ENOUGH_FUEL) {
        if (model->ContainsPlayer(order->data.As<int>()))
            OnPlayerNotEnoughFuel(order->data.As<int>());
    } else if (order->command == Command::CHANGE_READINESS) {
        model->GetPlayerByID(order->senderID)->SetIsReady(order->data.As<bool>());
    } else if (order->command == Command::Leave) {
        model->RemovePlayer(order->senderID);
    } else if (model->IsCaptain(order->senderID)) {
        Obey(*order);
    }
}

void PhotonSquadController::Obey(const SendData& order)
{
    switch (order.command) {
    case Command::PREPARE_TO_BATTLE:
        return SetState(State::BattlePreparingState);
    case Command::BATTLE_CANCELED:
        return OnBattleEnded();
    case Command::GO_TO_BATTLE:
        return StartBattle(order.data);
    case Command::DISSOLVE_SQUAD:
        return LeaveSquadWithReason(LeaveReasons::Dissolved);
    case Command::KICK:
    case Command::DECLINE_PLAYER:
        // KICK goes to everybody, so each client compares the id with its own and the others do
        // nothing.
        if (order.data.As<int>() == MyPlayer()->ID)
            LeaveSquadWithReason(order.command == Command::KICK ? LeaveReasons::Kicked : LeaveReasons::Declined);
        return;
    // ACCEPT_PLAYER, READY and START_BATTLE end here without effect.
    default:
        return;
    }
}

bool PhotonSquadController::FindPlayers(const std::vector<std::string>& userIds, PlayersFound callback)
{
    // There is one stored callback, so a running lookup must not have its callback replaced.
    if (Realtime::IsFindingFriends())
        return false;
    findPlayersCallback = std::move(callback);
    // If the request is not accepted, the flag stays false and the caller gets that as the result.
    findPlayersInProgress = Realtime::FindFriends(userIds);
    return findPlayersInProgress;
}

void PhotonSquadController::OnFindPlayersRequestDone(const OperationAnswer& answer)
{
    // Answers to other operations, or to a lookup not started here, are ignored. The exchange ends
    // the lookup before the callback runs, so FindPlayersInProgress is already false there.
    if (answer.operation != OperationAnswer::FIND_FRIENDS || !std::exchange(findPlayersInProgress, false))
        return;
    if (findPlayersCallback)
        findPlayersCallback(answer.parameters.at(OperationAnswer::FRIENDS_ONLINE).As<std::vector<bool>>(),
                            answer.parameters.at(OperationAnswer::FRIENDS_ROOMS).As<std::vector<std::string>>());
}

Routine PhotonSquadController::WaitPlayerReconnect(int playerID)
{
    for (int check = 0; check < InSquadState::RECONNECT_COUNT; ++check) {
        co_await Seconds(InSquadState::RECONNECT_SECONDS_INTERVAL);
        // Waiting ends early if the own player is out of the room, the squad is gone, the member
        // was removed meanwhile, or he is back. Only a member still missing at the last check is
        // dropped.
        if (!Realtime::InRoom() || !InSquad() || !Squad()->ContainsPlayer(playerID) || IsInRoom(playerID))
            co_return;
    }
    Logger::Error(Format("Player {0} disconnected", playerID));
    DropPlayer(playerID);
}
