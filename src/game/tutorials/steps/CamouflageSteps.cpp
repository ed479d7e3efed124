/*
 * Leads the player to a first pattern and back to the battle button, one class for each step. The
 * steps share the test that no camouflage is owned yet and that one can be paid for, and this test
 * also stores the chosen pattern's id in static state, where the step that points at a cell reads
 * it. The buying step keeps a second static flag, which makes the pointing step give way once the
 * pattern in view can be bought.
 */
#include "game/tutorials/steps/CamouflageSteps.h"

#include "engine/content/Fields.h"
#include "engine/widgets/ToggleButton.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/customisation/bodykits/Pattern.h"
#include "game/customisation/shops/PatternShop.h"
#include "game/hangar/MenuController.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/ShopItemPool.h"
#include "game/shop/boxes/HangarRentBox.h"
#include "game/shop/offers/FreeVehicleIds.h"
#include "game/tutorials/buttons/MainMenuButtons.h"
#include "game/tutorials/steps/ModuleSteps.h"

REGISTER_COMPONENT(GoToPatternShopTutorial);
REGISTER_COMPONENT(BuyPatternTutorial);
REGISTER_COMPONENT(GoToBattleAfterBuyingCamoTutorial);
REGISTER_COMPONENT(SelectPatternTutorial);

namespace {

/// The first of the cheapest ones that are not for VIP players, if `balance` pays it.
std::optional<int> AffordablePattern(PriceCurrency currency, int balance)
{
    std::optional<int> cheapest;
    for (const std::shared_ptr<Pattern>& pattern : ShopItemPool<Pattern>::Items()) {
        const std::optional<Price> price = pattern->Price();
        if (!pattern->IsForVip() && price && price->currency == currency && price->value <= balance) {
            cheapest = pattern->Id();
            // Lowering the limit to just below the price found lets only a cheaper pattern replace
            // it, so the first of equals wins. With 500 to spend and prices of 300, 300 and 200,
            // the limit goes from 500 to 299 and then 199, and the third is chosen.
            balance = price->value - 1;
        }
    }
    return cheapest;
}

} // namespace

GoToPatternShopTutorial::GoToPatternShopTutorial() : GoToPatternShopTutorial(TutorialPages::MainMenu)
{
    // Set here and not in the protected constructor, so a step built through that one does not
    // take over this voice.
    voice = VoiceEventKey::BuyCamouflageLesson;
}

// While the free unit is the current vehicle, its own count decides: one camouflage gives false,
// two give true. Otherwise one on any unit is enough.
bool GoToPatternShopTutorial::HasCamouflage()
{
    const ProfileInfo& profile = *ProfileInfo::Instance();
    const auto& units = profile.vehicleUpgrades;

    // The free unit comes with one.
    if (const auto free = units.GetOr(FreeVehicleId()); free && free->vehicleId == profile.CurrentVehicle())
        return free->OwnedCamouflages().size() > 1;
    return std::ranges::any_of(units, [](const auto& unit) { return !unit.second->OwnedCamouflages().empty(); });
}

bool GoToPatternShopTutorial::HasEnoughMoneyToBuyCamouflage()
{
    const ProfileInfo& profile = *ProfileInfo::Instance();
    std::optional<int> pattern = AffordablePattern(PriceCurrency::Silver, profile.Silver());
    if (!pattern)
        pattern = AffordablePattern(PriceCurrency::Gold, profile.Gold());
    // If nothing can be paid for, the former id stays, so callers must go by the result and not by
    // the id.
    NeededPatternCellId = pattern.value_or(NeededPatternCellId);
    return pattern.has_value();
}

void GoToPatternShopTutorial::InstantiateTutorialParts()
{
    PlaceTutor(3);
    PlaceArrowOver(*Buttons().patternShopBtn);
}

bool GoToPatternShopTutorial::IsActive() const
{
    // Even when a pattern is needed, this step gives way while the one that leads to battle after
    // a module upgrade has an instance.
    return NeedsCamouflage() && !GoToBattleAfterModuleUpgradeTutorial::Instance();
}

void BuyPatternTutorial::DoMessageBrokerSubscriptions()
{
    Tutorial::DoMessageBrokerSubscriptions();
    // `IsActive` depends on the body kit in view, so it must be asked again when another is
    // selected.
    RefreshOn<BodyKitSelectedMessage>();
}

void BuyPatternTutorial::InstantiateTutorialParts()
{
    PlaceArrowAtBuyButton(*MenuController::Instance()->rentBox->BtnBuy());
}

bool BuyPatternTutorial::IsActive() const
{
    const Ref<PatternShop> shop = PatternShop::Instance();
    if (!GoToPatternShopTutorial::IsActive() || !shop || shop->BodyKitInViewId() == 0)
        return false;

    const std::shared_ptr<Bodykit> pattern = shop->BodykitInView();
    // A const method can write this flag because it is static. `SelectPatternTutorial` reads it,
    // so a change in the conditions here also changes when the arrow over the cell shows.
    CanBuySelectedCamouflage = pattern && !pattern->LockCondition() && !pattern->IsForVip() && !pattern->IsComingSoon();
    return CanBuySelectedCamouflage;
}

void GoToBattleAfterBuyingCamoTutorial::InstantiateTutorialParts()
{
    PlaceArrowOver(*Buttons().goToBattleBtn);
}

void GoToBattleAfterBuyingCamoTutorial::CamouflageBoughtMessageHandler()
{
    Tutorial::CamouflageBoughtMessageHandler();
    broker->Publish(TutorialCamouflageBoughtMessage{});
    // Comes last, so that the step is judged again after the base handler has run and the message
    // is out.
    Refresh();
}

void SelectPatternTutorial::DoMessageBrokerSubscriptions()
{
    Tutorial::DoMessageBrokerSubscriptions();
    // The arrow needs a cell to point at, so it is placed when the shop reports that it is filled,
    // and `InstantiateTutorialParts` stays empty.
    broker->Receive<PatternShopFilledMessage>().Subscribe(BIND(TryInstantiateArrow));
    broker->Receive<PatternSelectedMessage>().Subscribe(BIND(OnPatternSelected));
}

void SelectPatternTutorial::Show(bool isShown) const
{
    Tutorial::Show(isShown);
    // There is no arrow before the shop is filled, or when the needed pattern has no cell.
    if (arrow)
        arrow->SetActive(isShown);
}

void SelectPatternTutorial::TryInstantiateArrow()
{
    // The shop can be filled more than once; the old arrow goes first, so that they do not pile
    // up.
    if (arrow)
        arrow->Destroy();
    const auto cell = PatternShop::Selectors.GetOr(NeededPatternCellId);
    arrow = cell ? PlaceArrowOverCell(cell->toggle->Object()) : nullptr;
    Refresh();
}

void SelectPatternTutorial::OnPatternSelected(const PatternSelectedMessage& message)
{
    selectedPatternCellId = message.patternId;
    Refresh();
}
