#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/value/Value.h"
#include "game/customisation/crews/CrewKey.h"
#include "game/shop/prices/Price.h"

#include <memory>
#include <optional>

class CrewInfo;
class CrewsGroup;

/// One crew that the player has hired, as the server keeps it. The client only reads it: every change comes back in
/// a profile change after a request.
class CrewUpgrades {
public:
    /// Null, with the error logged, when a required key is missing or of the wrong kind.
    static std::shared_ptr<CrewUpgrades> FromDictionary(const engine::Value& record,
                                                        std::shared_ptr<const CrewsGroup> crews);

    /// The crew's entry of the catalogue; none for a crew that the catalogue does not hold.
    std::shared_ptr<CrewInfo> Info() const;

    int GetActualLevel() const;
    /// Never above the top level.
    int GetNextActualLevel() const;
    bool IsCrewUpgradedMaximally() const;

    /// Negative once the level has arrived.
    double GetSecondsDeliveryTimeNextLevel() const;
    float LevelUpDeliveryRemainingTimeInSecondsFloat() const
    {
        return static_cast<float>(GetSecondsDeliveryTimeNextLevel());
    }
    int LevelUpDeliveryRemainingTimeInSecondsCeilingInt() const;
    bool IsWaitingForLevel() const { return LevelUpDeliveryRemainingTimeInSecondsFloat() > 0; }

    bool IsTemporary() const { return DeathTime > 0; }
    double GetSecondsServiceTime() const;
    bool IsServiceTimeOver() const { return DeathTime > 0 && GetSecondsServiceTime() <= 0; }

    /// Gold; 0 while no delivery runs.
    Price GetQuickDeliveryPrice() const;
    /// The gold that ends a delivery with `minutes` to go, by the crews' own bands.
    int GetQuickDeliveryPrice(float minutes) const;

    CrewKey Key;
    int CrewId = CrewKey::EMPTY_ID;
    int UnitId = CrewKey::EMPTY_ID;
    int Level = 0;
    int AwaitedLevel = 0;
    double LevelUpTime = 0; ///< Server time of the awaited level's arrival; 0 while none is on its way.
    double DeathTime = 0;   ///< Server time at which a temporary crew's service ends; 0 for a permanent one.

private:
    std::shared_ptr<const CrewsGroup> crewsGroup;
};

using CrewUpgradesMap = engine::OrderedMap<CrewKey, std::shared_ptr<CrewUpgrades>>;

/// A crew as a unit takes it into battle.
struct CrewData {
    CrewData() = default;
    CrewData(int id, int level) : id(id), level(level) {}
    explicit CrewData(const CrewUpgrades& upgrades) : id(upgrades.CrewId), level(upgrades.GetActualLevel()) {}

    /// Big-endian 32-bit integers: 1, id and level for a crew while crews are on, else 0, 0.
    static void Write(const std::optional<CrewData>& crew, bool crewsEnabled, std::vector<std::uint8_t>& buffer);
    /// Reads from `offset` and moves it past what it read. Throws if the buffer ends first.
    static std::optional<CrewData> Read(const std::vector<std::uint8_t>& buffer, std::size_t& offset);

    bool operator==(const CrewData&) const = default;

    int id = 0;
    int level = 0;
};
