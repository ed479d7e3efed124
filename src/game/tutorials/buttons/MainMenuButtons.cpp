/*
 * Binds the menu's buttons to content fields, so that tutorial steps can find the objects to place
 * their arrows over.
 */
#include "game/tutorials/buttons/MainMenuButtons.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENT(MainMenuButtons);

void MainMenuButtons::Describe(Fields& field)
{
    field("vehicleShopBtn", vehicleShopBtn);
    field("moduleShopBtn", moduleShopBtn);
    field("patternShopBtn", patternShopBtn);
    field("decalShopBtn", decalShopBtn);
    field("goToBattleBtn", goToBattleBtn);
    field("backBtn", backBtn);
}
