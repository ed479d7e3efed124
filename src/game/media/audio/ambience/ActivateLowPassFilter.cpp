/*
 * Switches a list of low-pass filters while the main soldier is in the trigger. Entry stores that
 * soldier in `me`; exit does nothing until this has happened. Both go through EnableFilters.
 */
#include "game/media/audio/ambience/ActivateLowPassFilter.h"

#include "engine/audio/LowPassFilter.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "game/units/soldier/SoldierController.h"

REGISTER_COMPONENT(ActivateLowPassFilter);

void ActivateLowPassFilter::Describe(Fields& field)
{
    field("filtres", filtres);
}

void ActivateLowPassFilter::OnTriggerEntered(Collider& other)
{
    const Ref<SoldierController> soldier = other.Object().Get<SoldierController>();
    if (!soldier || !soldier->IsMain())
        return;

    me = soldier;
    EnableFilters(true);
}

void ActivateLowPassFilter::OnTriggerExited(Collider&)
{
    if (me)
        EnableFilters(false);
}

void ActivateLowPassFilter::EnableFilters(bool enabled) const
{
    // Empty entries are skipped, so the remaining filters still switch.
    for (const Ref<LowPassFilter>& filter : filtres) {
        if (filter)
            filter->SetEnabled(enabled);
    }
}
