#pragma once

#include "engine/value/Value.h"
#include "game/bank/offers/SpecialOfferType.h"

#include <memory>
#include <optional>
#include <string>

class SpriteCollection;
class SpriteCollectionsContainer;
class VehicleInfo;

/// What an award item of a kit's details page shows of one reward: a picture, a caption and a value.
class IRewardContainer {
public:
    virtual ~IRewardContainer() = default;

    virtual const std::string& Id() const = 0;
    /// The amount, or the catalogue id of the item.
    virtual int Value() const = 0;
    virtual const std::shared_ptr<const SpriteCollection>& GetSpriteCollection() const = 0;
    virtual SpecialOfferType RewardOfferType() const = 0;
    /// Worked out once, on first use.
    virtual const std::string& SpriteName() = 0;
    virtual std::string GetSpriteName() const = 0;
    virtual std::string GetCaption() const = 0;
    virtual std::string GetFriendlyUserValueString() const = 0;
};

/// The part that every kind of reward shares: its name, its value, and the collection that holds its picture.
class RewardContainer : public IRewardContainer {
public:
    static constexpr int SECONDS_IN_HOUR = 3600;

    const std::string& Id() const override { return id; }
    void SetId(std::string value) { id = std::move(value); }
    int Value() const override { return value; }
    const std::shared_ptr<const SpriteCollection>& GetSpriteCollection() const override { return spriteCollection; }
    void SetSpriteCollection(std::shared_ptr<const SpriteCollection> collection);
    SpecialOfferType RewardOfferType() const override { return type; }
    const std::string& SpriteName() override;

    /// A kit's value as a whole number; none below 1, which gives no reward.
    static std::optional<int> ValidValue(const engine::Value& value);

protected:
    RewardContainer(std::string id, int value, SpecialOfferType type, const SpriteCollectionsContainer* collections);

    /// The localised text of the key, or the fixed text when the key has none.
    static std::string CaptionOr(std::string_view key, std::string_view fallback);

private:
    std::string id;
    int value;
    SpecialOfferType type;
    std::shared_ptr<const SpriteCollection> spriteCollection;
    std::optional<std::string> spriteName;
};

/// Gold or silver: the picture of the bank's lot whose amount is nearest.
class RewardContainerMoney : public RewardContainer {
public:
    std::string GetSpriteName() const override;
    std::string GetFriendlyUserValueString() const override;

protected:
    using RewardContainer::RewardContainer;
};

class RewardContainerGold : public RewardContainerMoney {
public:
    RewardContainerGold(int value, const SpriteCollectionsContainer* collections);
    std::string GetCaption() const override { return CaptionOr("lblGoldMode", "GOLD"); }
};

class RewardContainerSilver : public RewardContainerMoney {
public:
    RewardContainerSilver(int value, const SpriteCollectionsContainer* collections);
    std::string GetCaption() const override { return CaptionOr("lblSilverMode", "SILVER"); }
};

class RewardContainerVip : public RewardContainer {
public:
    static constexpr const char* VIP_SPRITE_PREFIX = "vip";

    RewardContainerVip(int value, const SpriteCollectionsContainer* collections);
    std::string GetSpriteName() const override;
    std::string GetCaption() const override { return CaptionOr("lblVipMode", "VIP DAY('S)"); }
    std::string GetFriendlyUserValueString() const override;
};

/// A unit shows its name and no picture of its own.
class RewardContainerVehicle : public RewardContainer {
public:
    static constexpr float SPRITE_SIZE_RATIO = 1.5f;

    RewardContainerVehicle(int value, const SpriteCollectionsContainer* collections);
    std::string GetSpriteName() const override { return {}; }
    std::string GetCaption() const override;
    std::string GetFriendlyUserValueString() const override { return {}; }

private:
    std::shared_ptr<VehicleInfo> vehicle;
};

class RewardContainerCamo : public RewardContainer {
public:
    RewardContainerCamo(int value, const SpriteCollectionsContainer* collections);
    std::string GetSpriteName() const override;
    std::string GetCaption() const override { return CaptionOr("lblPattern", "CAMOUFLAGE"); }
    std::string GetFriendlyUserValueString() const override;
};

class RewardContainerDecal : public RewardContainer {
public:
    /// A lifetime above this many hours never ends.
    static constexpr int MIN_DAYS_FOR_INFINITE_DECAL = 9999;

    RewardContainerDecal(int value, const SpriteCollectionsContainer* collections);
    std::string GetSpriteName() const override;
    std::string GetCaption() const override { return CaptionOr("lblDecal", "DECAL"); }
    std::string GetFriendlyUserValueString() const override;
};

class RewardContainerCrew : public RewardContainer {
public:
    static constexpr const char* SPITE_PREFIX_CREW = "crew_preview_";

    RewardContainerCrew(int value, const SpriteCollectionsContainer* collections);
    std::string GetSpriteName() const override;
    std::string GetCaption() const override { return CaptionOr("lblCrewUpper", "COMMANDER"); }
    std::string GetFriendlyUserValueString() const override;
};
