/*
 * Keeps the hangar's time-driven state. StartClock sets lastTick and starts a tick each second,
 * and every tick credits fuel for the time passed since the one before, then publishes the new
 * time. The rest applies the daily double experience and the limit on fuel, and converts
 * timestamps through GameData.
 */
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/panels/FuelBarManager.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/units/VehicleShop.h"
#include "game/startup/GameData.h"

#include "engine/base/Numbers.h"

void HangarController::StartClock()
{
    // Or the first tick would credit fuel for all the time since the launch.
    lastTick = GameData::GetCorrectedTime();
    CallRepeating(0, 1, BIND(HangarTimerTick));
}

void HangarController::HangarTimerTick()
{
    // Works on the difference, not on a fixed second, so a late tick loses no fuel: from 100 to
    // 103 it credits three seconds.
    RefuelByTime(GameData::GetCorrectedTime() - lastTick);
    lastTick = GameData::GetCorrectedTime();
    broker->Publish(HangarTimerTickMessage{ToInt(lastTick)});
    OnTimerTick(GameData::CurrentTimeStamp());
}

void HangarController::CheckForNewDay()
{
    if (GameData::CorrectedCurrentTimeStamp() < profile->nextDayServerTime)
        return;

    // Emptied first, or a repeated call on the same day would list each vehicle twice.
    profile->doubleExpVehicles.clear();
    for (const auto& [id, record] : profile->vehicleUpgrades) {
        profile->doubleExpVehicles.push_back(id);
        // An owned vehicle may have no cell in the shop, or a cell without the badge.
        if (const Ref<VehicleShopItemCell> cell = VehicleShop::Selectors.GetOr(id); cell && cell->sprDoubleExp)
            cell->sprDoubleExp->SetActive(true);
    }
}

void HangarController::ApplyMaxFuelRule()
{
    // Owning the extra-fuel vehicle raises a lower limit and never cuts a higher one. Without it,
    // a player who isn't VIP is brought down to the standard amount, while a VIP keeps what he
    // has.
    if (profile->vehicleUpgrades.Contains(GameData::EXTRA_FUEL_VEHICLE_ID)) {
        if (profile->MaxFuel() < GameData::MAX_GAME_FUEL_AMOUNT)
            profile->SetMaxFuel(GameData::MAX_GAME_FUEL_AMOUNT);
    } else if (!profile->IsPlayerVIP() && profile->MaxFuel() > GameData::STANDART_FUEL_CAN_AMOUNT) {
        profile->SetMaxFuel(GameData::STANDART_FUEL_CAN_AMOUNT);
    }
}

void HangarController::ShowFuelCapacity() const
{
    fuelBarManager->SetTotalCanAmount(profile->MaxFuel());
}

CalendarTime HangarController::UnixTimeStampToDateTime(double unixTimeStamp)
{
    return GameData::UnixTimeStampToDateTime(unixTimeStamp);
}

double HangarController::DateTimeToUnixTimeStamp(const CalendarTime& date)
{
    // Whole seconds, rounded down: 1000.9 becomes 1000.
    return std::floor(GameData::DateTimeToUnixTimeStamp(date));
}
