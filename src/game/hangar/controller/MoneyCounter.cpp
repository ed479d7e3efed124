/*
 * Counts a label from one balance to the next in 60 steps, one per frame, and stops a running
 * count when the target changes.
 */
#include "game/hangar/controller/MoneyCounter.h"

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/widgets/Label.h"
#include "game/startup/GameData.h"

#include <algorithm>

namespace {

constexpr int STEPS = 60;

void Write(Label& label, std::int64_t amount)
{
    label.SetText(Format(GameData::cultureInfo, "{0:N0}", amount));
}

} // namespace

void MoneyCounter::Show(const Ref<Label>& label, int balance)
{
    if (shown == NOTHING_SHOWN) {
        shown = target = balance;
        Write(*label, balance);
    } else if (target != balance) {
        target = balance;
        counting.Stop();
        counting = AnimateValues(label, balance);
    }
}

Task<> MoneyCounter::AnimateValues(Ref<Label> label, int realValue)
{
    const std::int64_t start = shown;
    // From 100 to 700 the step is 10, so the loop ends on 690 and the last Write puts up 700. The
    // clamp stops a rounded step from overshooting.
    const std::int64_t step = ToInt(static_cast<float>(realValue - start) / STEPS);
    co_await NextFrame();

    shown = realValue;
    for (int i = 0; i < STEPS; ++i) {
        Write(*label, std::clamp(start + i * step, std::min(start, shown), std::max(start, shown)));
        co_await NextFrame();
    }
    co_await NextFrame();
    Write(*label, realValue);
}
