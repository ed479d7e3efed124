#pragma once

#include "engine/value/Value.h"
#include "game/Engine.h"
#include "game/shop/prices/Price.h"

#include <string>
#include <vector>

/// Stands in the hangar scene for one pattern or weapon, with its icon as the sprite of the same object. The server's
/// catalogue overwrites its values before the item is made of it.
class BodykitInEditor : public Component {
public:
    void Describe(Fields& field) override;

    void LoadFromDictionary(const Value& dictionary);
    Value ToDictionary() const;

    int id = 0;
    bool isHidden = false;
    bool isVip = false;
    bool isSpecial = false;
    int availabilityLevel = 0;
    int position = 0;
    double lifetime = 0; ///< Hours.
    float damageGain = 0;
    float rocketDamageGain = 0;
    float speedGain = 0;
    float armorGain = 0;
    float rofGain = 0;
    float ircmRofGain = 0;
    float reloadTimeGain = 0;
    float magazineGain = 0;
    std::string description;
    bool isLoadedFromServer = false;
    std::vector<Price> pricesToGroups;
};

/// Stands in the hangar scene for one weapon.
class DecalInEditor : public BodykitInEditor {};
