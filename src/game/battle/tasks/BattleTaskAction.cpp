/*
 * Broadcasts task progress as an event with the action's number and amount.
 */
#include "game/battle/tasks/BattleTaskAction.h"

#include "game/core/events/Dispatcher.h"

void ReportTaskProgress(BattleTaskAction action, int amount)
{
    Dispatcher::Send(EventId::BattleTaskUpdated, EventInfo_II(static_cast<int>(action), amount));
}
