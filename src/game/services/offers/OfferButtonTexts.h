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
    Ref<Label> lblGameName;
    Color gameNameTextColor = Color::WHITE;
    Color gameNameColor{1, 0.7f, 0, 1};
    Ref<SceneObject> rewardLine;
    Ref<Label> lblReward;
    Color awardTextColor = Color::WHITE;
    Ref<MoneyIcon> moneyIcon;

    /// The fields of the button that holds these.
    void Describe(Fields& field);
    void Show(const std::string& name, const Price& award) const;
};
