/*
 * Shows the time left of a running rent; both registered components share this code.
 */
#include "game/shop/boxes/HangarRentingBox.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/core/tools/Clock.h"

REGISTER_COMPONENT(HangarRentingBox);
REGISTER_COMPONENT(HangarRentedBox);

void HangarRentingBox::Describe(Fields& field)
{
    HangarRentBox::Describe(field);
    bar.Describe(field);
}

void HangarRentingBox::SetRemain(std::int64_t seconds)
{
    if (seconds <= 0)
        return;
    // The limit is 9999 * 3600 = 35996400 seconds. One second less still shows a timer; from the
    // limit on, the label is emptied and hidden.
    const bool ends = seconds < std::int64_t{INFINITE_TIME} * SECONDS_IN_HOUR;
    bar.lblTimeRemain->SetText(ends ? Clock::GetTimerString(seconds) : "");
    bar.lblTimeRemain->Object().SetActive(ends);
}
