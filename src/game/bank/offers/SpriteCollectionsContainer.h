#pragma once

#include "game/Engine.h"
#include "game/bank/offers/SpecialOfferType.h"
#include "game/rewards/entities/EntityTypes.h"

#include <map>
#include <memory>
#include <string>

class SpriteCollection;

/// The picture collections of the hangar's goods: the offer frames look theirs up by the kind of offer, the reward
/// views of the daily bonus and of the kits by the kind of reward.
class SpriteCollectionsContainer : public Component {
public:
    static Ref<SpriteCollectionsContainer> Instance() { return instance; }

    void Describe(Fields& field) override;

    /// Null for a kind without a collection.
    std::shared_ptr<const SpriteCollection> operator[](SpecialOfferType type) const;
    std::shared_ptr<const SpriteCollection> operator[](EntityTypes type) const;

private:
    void OnWake() override;
    void OnDestroy() override;

    static inline Ref<SpriteCollectionsContainer> instance;

    std::string bankSpriteCollection;
    std::string consumablesSpriteCollection;
    std::string crewSpriteCollection;
    std::string decalSpriteCollection;
    std::string patternSpriteCollection;
    std::string tanksSpriteCollection;

    std::map<SpecialOfferType, std::shared_ptr<const SpriteCollection>> byOfferType;
    std::map<EntityTypes, std::shared_ptr<const SpriteCollection>> byEntityType;
};
