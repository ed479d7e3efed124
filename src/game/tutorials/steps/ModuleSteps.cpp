/*
 * Leads the player to the module shop, to its buy button and then to the battle button. The steps
 * place their arrows when their parts are created, and are refreshed when a module is bought or
 * received, since that can change whether they should show. The last step also announces the
 * purchase with a message of its own.
 */
#include "game/tutorials/steps/ModuleSteps.h"

#include "engine/content/Fields.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/hangar/MenuController.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/boxes/HangarBuyingBox.h"
#include "game/tutorials/buttons/MainMenuButtons.h"

REGISTER_COMPONENT(GoToModuleShopTutorial);
REGISTER_COMPONENT(BuyModuleUpgradeTutorial);
REGISTER_COMPONENT(GoToBattleAfterModuleUpgradeTutorial);

bool GoToModuleShopTutorial::HasUpgradedModule()
{
    // One module above level 0 on any unit is enough. Without units, or with every module at level
    // 0, the result is false.
    return std::ranges::any_of(ProfileInfo::Instance()->vehicleUpgrades, [](const auto& unit) {
        return std::ranges::any_of(unit.second->ModuleLevels(), [](const auto& module) { return module.second > 0; });
    });
}

void GoToModuleShopTutorial::DoMessageBrokerSubscriptions()
{
    Tutorial::DoMessageBrokerSubscriptions();
    broker->Receive<ModuleBoughtMessage>().Subscribe(BIND(ModuleBoughtMessageHandler));
}

void GoToModuleShopTutorial::InstantiateTutorialParts()
{
    PlaceTutor(2);
    PlaceArrowOver(*Buttons().moduleShopBtn);
}

void GoToModuleShopTutorial::ModuleReceivedMessageHandler()
{
    Tutorial::ModuleReceivedMessageHandler();
    Refresh();
}

void BuyModuleUpgradeTutorial::InstantiateTutorialParts()
{
    // Modules are sold through the buying box, while the pattern step points at the button of the
    // rent box.
    PlaceArrowAtBuyButton(*MenuController::Instance()->buyingBox->BtnBuy());
}

void GoToBattleAfterModuleUpgradeTutorial::InstantiateTutorialParts()
{
    PlaceArrowOver(*Buttons().goToBattleBtn);
}

void GoToBattleAfterModuleUpgradeTutorial::ModuleBoughtMessageHandler()
{
    // Refreshes before it publishes, so this step is already up to date when the message goes out;
    // the matching camouflage step does it the other way round.
    Refresh();
    broker->Publish(TutorialModuleBoughtMessage{});
}
