#pragma once

#include "game/Engine.h"

#include <map>
#include <optional>

namespace engine {
struct RealtimeEvent;
}

/// Holds a squad in the battle's room until all have said `READY`. The captain then sends `START_BATTLE` with his team.
class SquadHandshake : public Tracked {
public:
    static constexpr float CAPTAIN_PATIENCE = 30;
    static constexpr float MEMBER_PATIENCE = 45;

    /// `team` is what a captain sends, and where a member keeps what he gets.
    explicit SquadHandshake(int& team);

    /// One pass. Inside a room it has a limit: the captain then goes on without the missing, and a member gets false.
    Task<bool> WaitSquadPlayers();

private:
    void OnEvent(const RealtimeEvent& event);
    void KeepEarlyStart(int team);
    void OnReady(int playerID);
    void StartBattle();

    int& matchedTeam;
    bool allSquadPlayersAreReady = true;
    std::map<int, bool> playerReadiness; ///< The captain's, by member, until he has sent his word.
    // A member's: the team of a word that came while no pass of his in the room was waiting.
    std::optional<int> earlyStart;
    bool isInRoomPass = false;
    bool hadRoomPass = false;
};
