#pragma once

#include "engine/base/Enum.h"

/// The tutorial's steps, in their order. The profile stores under each name whether it is done.
NAMED_ENUM(Tutorials, battleTutorial, enterName, goToBattle, vehicleUpgrade, buyCamouflage, buyVehicle);

/// The hangar's pages on which steps show, named as the pager names them.
NAMED_ENUM(TutorialPages, EnterName, MainMenu, Armory, PatternShop, VehicleShopWindow);
