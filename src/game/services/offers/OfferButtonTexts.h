#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"

#include <string>

class MoneyIcon;
struct Price;
namespace engine {
class Label;
} // namespace engine

/// What both kinds of offer button write: the game's title in its colours, and the reward with its currency's icon,
/// or no reward line for an offer that pays nothing.
struct OfferButtonTexts {
    Label& lblGameName;
    Color gameNameTextColor;
    Color gameNameColor;
    SceneObject& rewardLine;
    Label& lblReward;
    Color awardTextColor;
    MoneyIcon& moneyIcon;

    void Show(const std::string& name, const Price& award) const;
};
