/*
 * Script steps and conditions for squads, from the invitation to the battle. The steps read their
 * arguments from the script line and hand back an action; the conditions hand back a check that
 * looks at the squad, the room or the battle's units anew whenever it is called.
 */
#include "app/script/Vocabulary.h"
#include "engine/realtime/Realtime.h"
#include "game/battle/BattleController.h"
#include "game/matchmaking/squads/SquadFacade.h"
#include "game/server/ProfileInfo.h"
#include "game/units/core/VehicleController.h"

using namespace app;

namespace {

/// `invite ID` invites a player to the own squad.
const StepDefinition INVITE("invite", [](ScriptLine& line) {
    // The script gives only a number, so the name is made from it: 7 invites "Soldier7".
    const auto id = ToInt(line.Number("a player's id"));
    return Do(
        [id] { SquadFacade::SendInviteTo(std::make_shared<SquadPlayerModel>(id, fmt::format("Soldier{}", id))); });
});

/// `usurp-squad` gives the captain's orders, under the own id and under his.
const StepDefinition USURP_SQUAD("usurp-squad", [](ScriptLine&) {
    return Do([] {
        using enum SendData::Command;
        const int captain = SquadFacade::Captain()->ID;
        // Four orders for each of two senders make eight events, all sent to everyone in the room.
        // The own id goes first, and KICK names the captain as its target in both rounds.
        for (const int sender : {SquadFacade::MyPlayer()->ID, captain}) {
            for (const SendData& order :
                 {SendData{sender, KICK, captain}, SendData{sender, DISSOLVE_SQUAD, {}},
                  SendData{sender, GO_TO_BATTLE, WireArray{801, false}}, SendData{sender, START_BATTLE, 1}})
                Realtime::RaiseEvent(SendData::SQUAD_COMMANDS_EVENT_CODE, std::make_shared<SendData>(order),
                                     SendTo::All);
        }
    });
});

/// `keep-fuel CANS`
const StepDefinition KEEP_FUEL("keep-fuel", [](ScriptLine& line) {
    return Do([cans = line.Number("an amount")] { ProfileInfo::Instance()->SetFuel(cans); });
});

const ConditionDefinition IN_SQUAD_ROOM("in-squad-room", [](ScriptLine&) -> ScriptCondition {
    return [] {
        // The order matters: the room's name is asked for only once the player is in a squad and
        // in a room.
        return SquadFacade::InSquad() && Realtime::InRoom() &&
               Realtime::Room().Name() == SquadFacade::SquadController()->SquadRoomName();
    };
});

const ConditionDefinition SQUAD_READY("squad-ready",
                                      [](ScriptLine&) -> ScriptCondition { return SquadFacade::IsAllPlayersReady; });

/// `players ALL MATES` counts the players' units in the battle, and those of the squad that are in the own team.
const ConditionDefinition PLAYERS("players", [](ScriptLine& line) -> ScriptCondition {
    const int all = ToInt(line.Number("the number of players"));
    return [all, mates = ToInt(line.Number("the number of squad mates"))] {
        const Ref<VehicleController> own = BattleController::MyVehicle();
        // Without an own unit, or before it has a team, there is nothing to compare the mates
        // with, so the condition does not hold yet.
        if (!own || own->TeamId() < 0)
            return false;
        int allSeen = 0;
        int matesSeen = 0;
        for (const auto& [id, unit] : BattleController::allVehicles) {
            // Each comparison adds 0 or 1. With four units, one of them a bot, and two squad
            // members in the own team, `players 3 2` holds; a squad member in the other team
            // counts only towards the first number.
            allSeen += !unit->IsBot();
            matesSeen += unit->TeamId() == own->TeamId() && SquadFacade::ContainsPlayer(unit->data->profileId);
        }
        return allSeen == all && matesSeen == mates;
    };
});

} // namespace
