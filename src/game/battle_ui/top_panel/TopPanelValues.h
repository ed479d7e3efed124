#pragma once

#include "game/Engine.h"

#include <string>

/// The battle's top panel: the player's name and earnings, the time left, and the offer to prolong it.
class TopPanelValues : public Component {
public:
    static void SetNickName(const std::string& text);
    static void SetEarnedGold(int gold);
    static void SetEarnedSilver(int silver);
    static void SetGoldRushAward(int award);
    static void SwitchGoldRush(bool enable);

    /// Shows or hides the offer.
    static void ShowCriticalTime(bool showCritTime, int displayedPrice);
    static bool CriticalTime() { return instance && instance->criticalTime; }

    /// The experience that the player has earned in this battle.
    static float Exp() { return instance ? instance->earnedExperienceFloat : 0; }

private:
    static inline Ref<TopPanelValues> instance;

    bool criticalTime = false;
    float earnedExperienceFloat = 0;
};
