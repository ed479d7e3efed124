#pragma once

#include "engine/base/Enum.h"

/// The scenes, by their names. `random_map` stands for whichever battle map the hangar picks.
NAMED_ENUM(MapId, LoadingScene, Hangar_Halvering_Standart = 21, Hangar_Halvering_Premium, Hangar_Lumbrook_Standart,
           scnb_Halvering_1 = 701, scnb_Halvering_2, scnb_Halvering_3, scnb_Halvering_4, scnb_Halvering_5,
           scnb_Halvering_6, scnb_Halvering_7, scnb_Halvering_8, scnb_Lumbrook_1 = 801, scnb_Lumbrook_2,
           scnb_Lumbrook_3, scnb_Lumbrook_4, scnb_Lumbrook_5, scnb_Lumbrook_6, random_map = 1000);
