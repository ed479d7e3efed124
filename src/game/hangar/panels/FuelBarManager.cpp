/*
 * Draws the player's fuel by stretching three tiled sprites, one can's width per can. Messages
 * about fuel, its maximum and freshly loaded data lead through the setters to UpdateFuelCans,
 * which takes its figures from the profile and not from the messages. The profile must therefore
 * hold the new values before a redraw is asked for. UpdateFuelCans runs Init first, so the sprites
 * are checked and the messages subscribed to before anything is drawn.
 */
#include "game/hangar/panels/FuelBarManager.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarPages.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/ui/animation/AnimUIController.h"
#include "game/ui/pages/GUIPager.h"

REGISTER_COMPONENT(FuelBarManager);

namespace {

constexpr int LOW_FUEL = 3;
constexpr float LOCKED_CANS_ALPHA = 0.3f;

} // namespace

void FuelBarManager::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void FuelBarManager::Describe(Fields& field)
{
    field("commonFuelCan", commonFuelCan);
    field("vipFuelCan", vipFuelCan);
    field("emptyFuelCan", emptyFuelCan);
    field("fuelCanHeight", fuelCanHeight);
    field("fuelCanWidth", fuelCanWidth);
    field("spriteFuel", spriteFuel);
}

void FuelBarManager::Init()
{
    if (isInited)
        return;

    instance = this;
    // The check comes before the subscriptions and the flag, so an Init that throws has subscribed
    // to nothing and a later call tries again.
    if (!commonFuelCan || !vipFuelCan || !emptyFuelCan)
        throw MissingReference("Some of fuel cans was not set");
    broker->Receive<FuelUpdatedMessage>().Subscribe(
        {this, [this](const FuelUpdatedMessage& message) { SetFilledCanAmount(message.fuelFilledAmmount); }});
    broker->Receive<MaxFuelUpdatedMessage>().Subscribe(
        {this, [this](const MaxFuelUpdatedMessage& message) { SetTotalCanAmount(message.fuelTotalAmount); }});
    broker->Receive<ApplyLoadedDataMessage>().Subscribe(BIND(OnApplyLoadedData));
    isInited = true;
}

void FuelBarManager::SetTotalCanAmount(int amount)
{
    // An unchanged maximum causes no redraw. A redraw sets totalCanAmount from the profile again.
    if (std::exchange(totalCanAmount, amount) != amount)
        UpdateFuelCans();
}

void FuelBarManager::SetFilledCanAmount(int amount)
{
    filledCanAmount = amount;
    UpdateFuelCans();
}

void FuelBarManager::OnApplyLoadedData()
{
    if (profile->MaxFuel() < 1)
        profile->SetMaxFuel(GameData::STANDART_FUEL_CAN_AMOUNT);
    // Credits the fuel regained since the last visit: with a refuellingTime of 600, an absence of
    // 1200 adds 2. A refuellingTime of 0 would divide by zero, so it credits nothing.
    if (GameData::refuellingTime > 0)
        profile->SetFuel(profile->Fuel() +
                         (GameData::CurrentTimeStamp() - profile->lastVisit) / GameData::refuellingTime);
    SetFilledCanAmount(WholeFuel());
}

int FuelBarManager::WholeFuel() const
{
    return ToInt(profile->Fuel());
}

bool FuelBarManager::HasExtraCans() const
{
    return profile->IsPlayerVIP() || profile->vehicleUpgrades.Contains(GameData::EXTRA_FUEL_VEHICLE_ID);
}

void FuelBarManager::UpdateFuelCans()
{
    constexpr int STANDARD = GameData::STANDART_FUEL_CAN_AMOUNT;
    constexpr int EXTRA = GameData::EXTRA_FUEL_CAN_AMOUNT;

    Init();
    const int fuel = WholeFuel();
    if (spriteFuel && GameData::IsGame(Game::Lumbrook))
        fuel < LOW_FUEL ? spriteFuel->Run() : spriteFuel->Stop();
    totalCanAmount = profile->MaxFuel();

    if (HasExtraCans()) {
        // With a maximum of STANDARD + EXTRA this is the fuel above STANDARD: if they are 10 and
        // 2, a fuel of 11 gives 11 - 12 + 2 = 1 can.
        ShowCans(*vipFuelCan, fuel > STANDARD ? fuel - totalCanAmount + EXTRA : 0);
        vipFuelCan->SetAlpha(1);
    } else if (GUIPager::ActivePageName() != HangarPages::VIP_SHOP) {
        // On its own page, the VIP shop shows off these two.
        ShowCans(*vipFuelCan, EXTRA);
        vipFuelCan->SetAlpha(LOCKED_CANS_ALPHA);
    }
    ShowCans(*commonFuelCan, std::min(fuel, STANDARD));
    ShowCans(*emptyFuelCan, totalCanAmount);
}

// A count below zero becomes an empty row. At the default width of 30, 3 cans make a row 90 wide.
void FuelBarManager::ShowCans(Sprite& row, int cans) const
{
    row.SetSize({GetNewXSize(std::max(cans, 0)), fuelCanHeight});
}
