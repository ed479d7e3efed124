#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"

/// Values that one product sets on its own template.
class CustomGameDataContainer : public Component {
public:
    void Describe(Fields& field) override;

    Color silverMoneyColor = Color::WHITE;
    Color goldMoneyColor = Color::FromBytes(255, 235, 4);
    std::string testString = "Non empty string";
};
