/*
 * Counts down once a second through repeated timed calls, and raises OnStop when the count reaches
 * 0.
 */
#include "game/battle_ui/statistics/Counter.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(Counter);

void Counter::StartTimer(int count, bool showCounter)
{
    // Drops an earlier countdown, as two at once would count double.
    CancelAllCalls();
    countAtStart = count;
    // One too many, because Step subtracts before it shows. A count of 3 shows 3, 2, 1, 0 and ends
    // at the 0.
    currentCount = count + 1;
    CallRepeating(0, 1, BIND(Step));
    isActive = true;
    Object().SetActive(showCounter);
}

void Counter::StopTimer()
{
    CancelAllCalls();
    isActive = false;
}

void Counter::MoveToEnd()
{
    ShowCount(0);
    Finish();
}

void Counter::Step()
{
    ShowCount(currentCount - 1);
    if (currentCount <= 0)
        Finish();
}

void Counter::ShowCount(int count)
{
    currentCount = count;
    Object().Get<Label>()->SetText(std::to_string(count));
}

void Counter::Finish()
{
    CancelAllCalls();
    OnStop();
    isActive = false;
}
