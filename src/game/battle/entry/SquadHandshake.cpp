#include "game/battle/entry/SquadHandshake.h"

#include "engine/realtime/Realtime.h"
#include "game/matchmaking/squads/SquadFacade.h"

#include <ranges>

using Command = SendData::Command;

SquadHandshake::SquadHandshake(int& team) : matchedTeam(team)
{
    Realtime::EventReceived() += BIND(OnEvent);
}

Task<bool> SquadHandshake::WaitSquadPlayers()
{
    const std::vector<SquadMember> members = SquadFacade::Players();
    allSquadPlayersAreReady = members.size() <= 1;
    if (allSquadPlayersAreReady)
        co_return true;

    const bool isCaptain = SquadFacade::IsCaptain();
    playerReadiness.clear();
    for (const SquadMember& member : members)
        playerReadiness[member->ID] = false;
    if (Realtime::InRoom() && !isCaptain) {
        if (const std::optional<int> team = std::exchange(earlyStart, std::nullopt)) {
            matchedTeam = *team;
            allSquadPlayersAreReady = hadRoomPass = true;
            co_return true;
        }
    }
    SquadFacade::SquadController()->SendCommandToAll(Command::READY);

    if (Realtime::InRoom()) {
        const float deadline = Time::Now() + (isCaptain ? CAPTAIN_PATIENCE : MEMBER_PATIENCE);
        isInRoomPass = true;
        co_await Until([this, deadline] { return allSquadPlayersAreReady || Time::Now() >= deadline; });
        isInRoomPass = false;
        hadRoomPass = true;
        if (!allSquadPlayersAreReady && !isCaptain)
            co_return false;
        if (!allSquadPlayersAreReady)
            StartBattle();
    }
    co_await Until([this] { return allSquadPlayersAreReady; });
    co_return true;
}

void SquadHandshake::OnEvent(const RealtimeEvent& event)
{
    const auto word = SendData::Of(event);
    if (!word || !SquadFacade::ContainsPlayer(word->senderID))
        return;
    if (word->command == Command::START_BATTLE && word->senderID == SquadFacade::Captain()->ID)
        KeepEarlyStart(word->data.As<int>());
    if (allSquadPlayersAreReady)
        return;

    if (word->command == Command::READY) {
        OnReady(word->senderID);
    } else if (word->command == Command::START_BATTLE && word->senderID == SquadFacade::Captain()->ID) {
        matchedTeam = word->data.As<int>();
        allSquadPlayersAreReady = true;
    }
}

void SquadHandshake::KeepEarlyStart(int team)
{
    // A member in the room answers the captain's READY even in the pass that began with the scene, so the captain's
    // word for one pass can come before the member's own pass in the room has begun, and that pass would wait for a
    // word that never comes. Each of the captain's words therefore ends one of the member's passes in the room. Only
    // the last word names a team, and after the first pass nothing else may end the next.
    if (SquadFacade::IsCaptain() || isInRoomPass || (team < 0 && hadRoomPass))
        return;
    earlyStart = team;
}

void SquadHandshake::OnReady(int playerID)
{
    if (SquadFacade::IsCaptain()) {
        if (!playerReadiness.contains(playerID))
            return;
        playerReadiness[playerID] = true;
        if (std::ranges::all_of(std::views::values(playerReadiness), std::identity()))
            StartBattle();
    } else if (playerID == SquadFacade::Captain()->ID) {
        // He may have begun his pass after this member's first word.
        SquadFacade::SquadController()->SendCommandToOthers(Command::READY);
    }
}

void SquadHandshake::StartBattle()
{
    // Once in a pass: a second word could end a member's next pass with the team of this one.
    if (std::exchange(playerReadiness, {}).empty())
        return;
    SquadFacade::SquadController()->SendCommandToAll(Command::START_BATTLE, matchedTeam);
}
