/*
 * Turns a bonus into events and, for health, into a change of the unit. `TakeBonus` stops on
 * clients that do not own the unit, pays by type and then shows a notice. Gold and silver are
 * announced for the main unit alone, while experience also goes to the score.
 */
#include "game/units/effects/BonusUse.h"

#include "game/battle_ui/notices/Notifier.h"
#include "game/battle_ui/top_panel/ScoreCounter.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"

FullBonusUse::FullBonusUse(VehicleController& unit) : unit(&unit), isMain(unit.IsMain()) {}

void FullBonusUse::TakeBonus(BonusType type, int amount)
{
    if (!unit->IsMine())
        return;

    if (type == BonusType::Silver)
        TakeSilverBonus(amount);
    else if (type == BonusType::Gold)
        TakeGoldBonus(amount);
    else if (type == BonusType::Experience)
        TakeExperienceBonus(amount);
    else if (type == BonusType::Health)
        TakeHealthBonus();

    // A type without a branch above still gets its notice, but a bot's pickup shows none.
    if (!unit->IsBot())
        Notifier::ShowBonus(type, amount);
}

void FullBonusUse::TakeExperienceBonus(int amount)
{
    if (!unit->IsMine())
        return;

    ScoreCounter::ScoreInto(unit, static_cast<float>(amount));
    if (isMain)
        Dispatcher::Send(EventId::ExperienceAcquired, EventInfo_F(static_cast<float>(amount)));
}

void FullBonusUse::TakeGoldBonus(int amount)
{
    if (isMain)
        Dispatcher::Send(EventId::GoldAcquired, EventInfo_I(amount));
}

void FullBonusUse::TakeSilverBonus(int amount)
{
    if (isMain)
        Dispatcher::Send(EventId::SilverAcquired, EventInfo_I(amount));
}

void FullBonusUse::TakeHealthBonus()
{
    if (!unit->IsMine())
        return;

    // The armor is set before the property is published, since that value is read back from the
    // unit.
    unit->SetArmor(unit->MaxArmor());
    Dispatcher::Send(EventId::TankHealthChanged, EventInfo_II(unit->PlayerId(), unit->MaxArmor()));
    unit->SetCustomProperties(StatisticKey::Health, unit->Armor());
}
