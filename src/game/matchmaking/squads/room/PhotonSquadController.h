#pragma once

#include "engine/realtime/RealtimeListener.h"
#include "engine/realtime/RealtimeSettings.h"
#include "game/matchmaking/squads/framework/SquadController.h"
#include "game/matchmaking/squads/room/PhotonPlayerModel.h"
#include "game/matchmaking/squads/room/SendData.h"

class PhotonSquadControllerState;

/// A squad whose members meet in a hidden room and send each other commands. Its states, in `states/`, steer the
/// connection. A player without a squad passes through them too, on his way into a battle.
class PhotonSquadController : public SquadController<PhotonPlayerModel> {
public:
    NAMED_ENUM(State, NotInSquadState, InSquadState, BattlePreparingState, InBattleState, RoomsListenState);
    using Command = SendData::Command;

    /// For each user asked about: whether he is online, and the name of his room or nothing.
    using PlayersFound = Delegate<const std::vector<bool>&, const std::vector<std::string>&>;

    explicit PhotonSquadController(SquadMember myPlayer);
    ~PhotonSquadController() override;
    virtual void Dispose();

    State GetCurrentState() const { return currentState; }
    void SetState(State state);
    virtual void Reconnect();

    void CreateSquad() override;
    void JoinSquad(std::shared_ptr<Model> model) override;
    void LeaveSquad() override;

    /// In a battle it waits for the battle's end.
    void LeaveSquadWithReason(LeaveReasons reason) override;

    /// Only tells the player to leave, and only if this is the captain.
    void KickPlayer(int playerID) override;

    /// Kicks him as well if this is the captain.
    void DropPlayer(int playerID);

    /// `data` holds the map's id and whether the map was drawn at random.
    void StartBattle(const WireValue& data) override;
    void OnBattleEnded() override;

    const std::string& SquadRoomName() const { return squadRoomName; }

    /// While it is set, a member who is missing from the squad's room may still be fighting.
    bool SquadPlayersInBattle() const { return squadPlayersInBattle; }
    static bool IsInRoom(int playerID);
    bool CheckAllPlayersInRoom() const;

    // A command reaches those who are in the same room at that moment.
    void SendCommandToOthers(Command command, WireValue data = {}, const Delegate<>& afterAction = {}) const;
    void SendCommandToAll(Command command, WireValue data = {}, const Delegate<>& afterAction = {}) const;
    void SendCommandTo(int actorID, Command command, WireValue data = {}, const Delegate<>& afterAction = {}) const;

    /// From the lobby. False while another lookup runs.
    bool FindPlayers(const std::vector<std::string>& userIds, PlayersFound callback);
    bool FindPlayersInProgress() const { return findPlayersInProgress; }

    /// Drops a member who has left the squad's room and stays away, whatever the state is by then.
    Routine WaitPlayerReconnect(int playerID);

    Event<State> OnStateChangedEvent;
    Event<int> OnPlayerNotEnoughFuel;

protected:
    virtual std::string GetRoomName(const PhotonPlayerModel& captain) const;
    std::shared_ptr<Model> CreateNewSquadModel() const override;
    void LinkSquad(Model& model) override;

    virtual void OnEvent(const RealtimeEvent& event);
    virtual void OnPlayerUpdated(const SquadMember& member);

private:
    std::unique_ptr<PhotonSquadControllerState> CreateState(State state);
    Task<> FreeInNextFrame(std::unique_ptr<PhotonSquadControllerState> state);
    void SendCommand(SendTo target, int actorID, Command command, WireValue data, const Delegate<>& afterAction) const;
    void Obey(const SendData& order);
    void OnRemovePlayer();
    void OnFindPlayersRequestDone(const OperationAnswer& answer);

    State currentState = State::NotInSquadState;
    std::unique_ptr<PhotonSquadControllerState> currentControllerState;
    std::string squadRoomName;
    bool squadPlayersInBattle = false;
    std::optional<LeaveReasons> leaveAfterBattle;
    bool findPlayersInProgress = false;
    PlayersFound findPlayersCallback;
};
