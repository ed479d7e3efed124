/*
 * Samples the target's position with the network time in a timed routine, and hands the marks over
 * as a JSON array.
 */
#include "game/battle/map/MoveStatistic.h"

#include "engine/base/Format.h"
#include "engine/realtime/Realtime.h"

void MoveStatistic::Enable()
{
    if (!statisticTarget)
        return Logger::Error("Не установлена цель статистики! Статистика отключена");

    enabled = true;
    Record(statisticTarget, interval);
}

Routine MoveStatistic::Record(Ref<SceneObject> firstTarget, float period)
{
    while (true) {
        co_await Seconds(period);
        // The first target only decides how long the timer lives; the marks follow the current
        // statisticTarget.
        if (!enabled || !firstTarget)
            co_return;

        if (!statisticTarget)
            Logger::Error("Statistic target == null!");
        else if (markCondition())
            MarkPosition(statisticTarget->Position(), Realtime::NetworkTime());
    }
}

std::string MoveStatistic::TakeMarksAsJson()
{
    std::string json;
    // The exchange empties the list as it is read. No marks give "[]".
    for (const auto& [position, timestamp] : std::exchange(marksList, {}))
        json += Format("{0}[{1},{2},{3},{4}]", json.empty() ? "" : ",", position.x, position.y, position.z, timestamp);
    return "[" + json + "]";
}
