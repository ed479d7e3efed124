/*
 * Sends a made-up battle through the report calls in their order: prepare, start, end. The script
 * step only wraps ReportBattle.
 */
#include "app/script/Vocabulary.h"
#include "engine/realtime/Realtime.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/reports/BattleServer.h"

using namespace app;

namespace {

void ReportBattle()
{
    const auto parameters = std::make_shared<Http::BattleServer::Parameters>();
    // Each parameter gets an entry of 1, so none is absent from the report.
    for (const UnitParameter parameter : EnumValues<UnitParameter>())
        (*parameters)[parameter] = 1;

    ProfileInfo::Instance()->fuelRequired = 1;
    Http::BattleServer& reports = *Http::Manager::BattleServer();
    reports.PrepareToBattle();
    // The end is left to the callback given to StartBattle. The lambda refers to the server object
    // itself and not to a local, so it may run after this function has returned.
    reports.StartBattle(Realtime::Room(), VehicleUpgrades::FromDictionary(ValueDictionary{{"tankId", 1}}), parameters,
                        {}, true, false,
                        {&reports, [&reports] { reports.EndBattle("NormalDisconnectForUserRequest", {}); }});
}

/// `report-battle` tells the server of a battle that ends as soon as it has begun.
const StepDefinition REPORT_BATTLE("report-battle", [](ScriptLine&) { return Do(ReportBattle); });

} // namespace
