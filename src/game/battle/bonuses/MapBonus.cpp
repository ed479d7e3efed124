#include "game/battle/bonuses/MapBonus.h"

#include "engine/content/Fields.h"
#include "engine/realtime/Realtime.h"
#include "game/battle/bonuses/BonusItem.h"

REGISTER_COMPONENT(MapBonus);

constexpr float APPEARANCE_CHECK_PERIOD = 0.15f;

void MapBonus::Describe(Fields& field)
{
    field("appearanceEffect", appearanceEffect);
    field.Required("bonusItem", bonusItem);
}

void MapBonus::Show()
{
    bonusItem->SetVisible(false);
    if (appearanceEffect)
        announcement = appearanceEffect->Copy({.position = Object().Position(), .rotation = NO_ROTATION});

    // A bonus that is already due must show before a late joiner's unit retires what lies on the map.
    CallRepeating(APPEARANCE_CHECK_PERIOD, APPEARANCE_CHECK_PERIOD, BIND(AppearIfDue));
    AppearIfDue();
}

void MapBonus::AppearIfDue()
{
    if (Realtime::NetworkTime() < bonusItem->info.appearanceTime)
        return;

    RemoveAnnouncement();
    bonusItem->SetVisible(true);
    CancelAllCalls();
}

void MapBonus::RemoveAnnouncement()
{
    if (announcement)
        announcement->Destroy();
}
