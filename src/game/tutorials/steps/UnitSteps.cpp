/*
 * Leads the player to the unit shop, to one cell, to the buy button and back to battle. CheckMoney
 * leaves the chosen unit and whether it can be paid in two statics that the steps read. Inside the
 * shop, selecting that unit hides the arrow over its cell and shows the one at the buy button.
 */
#include "game/tutorials/steps/UnitSteps.h"

#include "engine/content/Fields.h"
#include "engine/widgets/ToggleButton.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/hangar/MenuController.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/boxes/HangarBuyingBox.h"
#include "game/shop/catalogue/IShopItemData.h"
#include "game/shop/units/VehicleShop.h"
#include "game/tutorials/buttons/MainMenuButtons.h"

REGISTER_COMPONENT(GoToVehicleShopTutorial);
REGISTER_COMPONENT(SelectVehicleTutorial);
REGISTER_COMPONENT(BuyVehicleTutorial);
REGISTER_COMPONENT(GoToBattleAfterBuyingVehicleTutorial);

namespace {

constexpr int STARTING_UNIT_ID = 1;
constexpr int GIFT_UNIT_ID = 21;

/// The shop's first unit in that currency, if `balance` pays it.
std::optional<int> AffordableUnit(PriceCurrency currency, int balance)
{
    // The first priced unit in the currency, other than the starting one, decides alone. With
    // prices of 500 and then 300 and a balance of 400 the answer is none, though the second could
    // be paid.
    for (const auto& [id, cell] : VehicleShop::Selectors) {
        const std::optional<Price> price = cell ? cell->ShopItem()->Price() : std::nullopt;
        if (price && price->currency == currency && id != STARTING_UNIT_ID)
            return price->value <= balance ? std::optional(id) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

GoToVehicleShopTutorial::GoToVehicleShopTutorial() : GoToVehicleShopTutorial(TutorialPages::MainMenu)
{
    voice = VoiceEventKey::BuyNewVehicleLesson;
}

bool GoToVehicleShopTutorial::HasOtherVehicles()
{
    // The starting unit is counted and the gift is not: units 1 and 21 count as one and give
    // false, while 1, 21 and 5 count as two and give true.
    return std::ranges::count_if(ProfileInfo::Instance()->vehicleUpgrades,
                                 [](const auto& unit) { return unit.second->vehicleId != GIFT_UNIT_ID; }) > 1;
}

void GoToVehicleShopTutorial::CheckMoney()
{
    // Without cells there is nothing to judge by, so the earlier answers stand.
    if (VehicleShop::Selectors.empty())
        return;
    std::optional<int> unit = AffordableUnit(PriceCurrency::Gold, ProfileInfo::Instance()->Gold());
    if (!unit)
        unit = AffordableUnit(PriceCurrency::Silver, ProfileInfo::Instance()->Silver());
    // When neither currency suffices, the last chosen id stays and only the flag turns false.
    NeededShopVehicleCellId = unit.value_or(NeededShopVehicleCellId);
    HasEnoughMoneyToBuyVehicle = unit.has_value();
}

void GoToVehicleShopTutorial::Init()
{
    // Must come first, because the Refresh in the base Init already reads the flag set here.
    CheckMoney();
    Tutorial::Init();
}

void GoToVehicleShopTutorial::InstantiateTutorialParts()
{
    PlaceTutor(4);
    PlaceArrowOver(*Buttons().vehicleShopBtn);
}

void GoToVehicleShopTutorial::ProfileInfoLoadedFromServerMessageHandler()
{
    Refresh();
    CheckMoney();
}

void InVehicleShopTutorial::DoMessageBrokerSubscriptions()
{
    Tutorial::DoMessageBrokerSubscriptions();
    broker->Receive<UnitInstalledMessage>().Subscribe(BIND(OnUnitInstalled));
    broker->Receive<UnitSelectedMessage>().Subscribe(BIND(OnUnitSelected));
}

void InVehicleShopTutorial::UnitBoughtMessageHandler()
{
    Tutorial::UnitBoughtMessageHandler();
    Refresh();
}

void InVehicleShopTutorial::OnUnitSelected(const UnitSelectedMessage& message)
{
    selectedVehicleCellId = message.unitId;
    Refresh();
}

void InVehicleShopTutorial::OnUnitInstalled()
{
    JustInstalledVehicle = true;
    Refresh();
}

void SelectVehicleTutorial::DoMessageBrokerSubscriptions()
{
    KnownStep::DoMessageBrokerSubscriptions();
    broker->Receive<UnitShopFilledMessage>().Subscribe(BIND(OnShopFilled));
}

void SelectVehicleTutorial::Show(bool isShown) const
{
    Tutorial::Show(isShown);
    // The arrow is a child of the shop cell and not of the holder's wrapper, so the base call does
    // not reach it.
    if (arrow)
        arrow->SetActive(isShown);
}

void SelectVehicleTutorial::OnShopFilled()
{
    // The shop may be filled again, and the arrow of the previous filling would otherwise remain
    // beside the new one.
    if (arrow)
        arrow->Destroy();
    const auto cell = VehicleShop::Selectors.GetOr(NeededShopVehicleCellId);
    arrow = cell ? PlaceArrowOverCell(cell->toggle->Object()) : nullptr;
    Refresh();
}

void BuyVehicleTutorial::InstantiateTutorialParts()
{
    PlaceArrowAtBuyButton(*MenuController::Instance()->buyingBox->BtnBuy(), GetYPosCorrection());
}

void GoToBattleAfterBuyingVehicleTutorial::InstantiateTutorialParts()
{
    PlaceArrowOver(*Buttons().goToBattleBtn);
}

void GoToBattleAfterBuyingVehicleTutorial::UnitBoughtMessageHandler()
{
    // The base call records the finished tutorial that IsActive looks for, so a Refresh before it
    // would leave the step hidden.
    Tutorial::UnitBoughtMessageHandler();
    Refresh();
}
