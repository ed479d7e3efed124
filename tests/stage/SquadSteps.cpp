#include "app/script/Vocabulary.h"
#include "engine/realtime/Realtime.h"
#include "game/matchmaking/squads/SquadFacade.h"

using namespace app;

namespace {

/// `invite ID` invites a player to the own squad.
const StepDefinition INVITE("invite", [](ScriptLine& line) {
    const auto id = ToInt(line.Number("a player's id"));
    return Do(
        [id] { SquadFacade::SendInviteTo(std::make_shared<SquadPlayerModel>(id, fmt::format("Soldier{}", id))); });
});

/// `usurp-squad` gives the captain's orders, under the own id and under his.
const StepDefinition USURP_SQUAD("usurp-squad", [](ScriptLine&) {
    return Do([] {
        using enum SendData::Command;
        const int captain = SquadFacade::Captain()->ID;
        for (const int sender : {SquadFacade::MyPlayer()->ID, captain}) {
            for (const SendData& order : {SendData{sender, KICK, captain}, SendData{sender, DISSOLVE_SQUAD, {}},
                                          SendData{sender, GO_TO_BATTLE, WireArray{801, false}}})
                Realtime::RaiseEvent(SendData::SQUAD_COMMANDS_EVENT_CODE, std::make_shared<SendData>(order),
                                     SendTo::All);
        }
    });
});

} // namespace
