#include "game/bank/Bank.h"

#include "game/core/logging/Log.h"
#include "game/hangar/HangarController.h"

Bank::Tab Bank::CurrencyToTab(PriceCurrency currency)
{
    if (const Ref<HangarController> hangar = HangarController::Instance())
        hangar->PlayNextSound();
    if (currency == PriceCurrency::Silver)
        return Tab::Silver;
    if (currency != PriceCurrency::Gold)
        Log::Error("Unknown currency!");
    return Tab::Gold;
}
