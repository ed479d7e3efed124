#pragma once

#include "engine/base/Enum.h"

#include <optional>
#include <string>

/// Leads from the hangar into a battle.
class GameManager {
public:
    /// Each is named as its scene is, but for `random_map`, which leaves the choice to the hangar.
    NAMED_ENUM(MapId, LoadingScene = 0, Hangar_Halvering_Standart = 21, Hangar_Halvering_Premium,
               Hangar_Lumbrook_Standart, scnb_Halvering_1 = 701, scnb_Halvering_2, scnb_Halvering_3, scnb_Halvering_4,
               scnb_Halvering_5, scnb_Halvering_6, scnb_Halvering_7, scnb_Halvering_8, scnb_Lumbrook_1 = 801,
               scnb_Lumbrook_2, scnb_Lumbrook_3, scnb_Lumbrook_4, scnb_Lumbrook_5, scnb_Lumbrook_6, random_map = 1000);

    /// In a scene that has no id the first throws, and the second gives none.
    static MapId CurrentMap();
    static std::optional<MapId> FindCurrentMap();

    /// The top folder of this product's resources: "Lumbrook".
    static std::string CurrentResourcesFolder();

    static constexpr int PROLONG_START_PRICE = 4;
    static constexpr float PROLONG_PRICE_INCREASE_RATIO = 2;
    static constexpr float NEWBIE_DAMAGE_RATIO = 0.5f;
    static constexpr float RANDOM_DAMAGE_RATIO_LOWER_BOUND = 0.9f;
    static constexpr float RANDOM_DAMAGE_RATIO_UPPER_BOUND = 1.1f;

    /// The team that the player was given, and the network time at which he entered the room.
    static int MatchedTeam() { return matchedTeam; }
    static double MyJoinRoomTime() { return myJoinRoomTime; }

    static void ReturnToHangar();

private:
    static inline int matchedTeam = 0;
    static inline double myJoinRoomTime = 0;
};
