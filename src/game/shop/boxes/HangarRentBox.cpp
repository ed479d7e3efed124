/*
 * Adds the length of the rent to the buying box.
 */
#include "game/shop/boxes/HangarRentBox.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/core/tools/Clock.h"
#include "game/core/tools/MiscTools.h"
#include "game/customisation/bodykits/Bodykit.h"
#include "game/ui/localisation/Localizer.h"

REGISTER_COMPONENT(HangarRentBox);

void HangarRentBox::Describe(Fields& field)
{
    HangarBuyingBox::Describe(field);
    field("lblBonusLifetime", lblBonusLifetime);
}

void HangarRentBox::SetBonusStatusText(const Bodykit& bodykit)
{
    // Switches the icon directly, so IsProductVip keeps its earlier value.
    MiscTools::SetObjectsActivity(bodykit.isVip, sprVip);
    if (!lblBonusLifetime)
        return;
    // Compared in whole hours: 9998.8 rounds to 9999 and counts as endless, which clears the text.
    if (RoundToInt(bodykit.lifetime) >= INFINITE_TIME)
        return lblBonusLifetime->SetText("");

    // Multiplied before rounding to keep parts of an hour: 1.5 hours become 5400 seconds.
    const std::string duration = Clock::GetTimerString(RoundToInt(bodykit.lifetime * SECONDS_IN_HOUR), true);
    lblBonusLifetime->SetText(Localizer::GetText("ForHours", duration));
}
