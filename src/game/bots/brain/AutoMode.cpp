/*
 * Hands the soldier on its object to a bot's brain, adding one if he has none, and destroys that
 * brain when it goes itself. BotAI then plays him as an Agressor.
 */
#include "game/bots/brain/AutoMode.h"

#include "engine/content/Fields.h"
#include "game/bots/brain/SoldierBotAI.h"
#include "game/units/soldier/SoldierController.h"

REGISTER_COMPONENT(AutoMode);

void AutoMode::OnStart()
{
    sComponent = Object().Get<SoldierController>();
    sComponent->autoMode = this;
    if (!sComponent->soldierBotAI)
        sComponent->soldierBotAI = Object().Add<SoldierBotAI>();
    sComponent->soldierBotAI->OnBotInstantiated(*sComponent);
}

void AutoMode::OnDestroy()
{
    if (sComponent && sComponent->soldierBotAI)
        sComponent->soldierBotAI->Destroy();
}
