#pragma once

#include "engine/value/Value.h"
#include "game/customisation/crews/CrewUpgrades.h"
#include "game/social/SocialPlatform.h"
#include "game/units/parameters/UnitParameters.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VehicleUpgrades;

/// The record of a unit in a battle: who plays it, how it looks, and its parameters. It is the first element of the
/// unit's creation data.
class TankData {
public:
    static constexpr std::uint8_t TYPE_CODE = 'T';

    TankData() = default;

    /// The caller sets `playerId`.
    TankData(std::string playerName, int playerLevel, std::string country, bool newbie, SocialPlatform socialPlatform,
             std::string socialUID, const UnitParameters& parameters, float takenDamageRatio,
             const VehicleUpgrades& upgrades, int teamId, bool hideMyFlag, int profileId, bool vip,
             std::string clanName, int regeneration, int shield);

    /// Also restores full armour. Throws if one of the eight battle parameters is missing.
    void UpdateTankData(const UnitParameters& parameters, const VehicleUpgrades& upgrades);

    /// While crews are on, the crew of the record; none without a record.
    void SetCrewData(const CrewUpgrades* upgrades);

    static std::vector<std::uint8_t> Serialize(const TankData& record);

    /// Throws `WireError` for bytes that are cut off or hold a number that is not finite.
    static std::shared_ptr<TankData> Deserialize(const std::vector<std::uint8_t>& bytes);

    int playerId = 0; ///< The owner's actor number, or a bot's id.
    std::string playerName;
    int playerLevel = 0;
    bool newbie = false;
    SocialPlatform socialPlatform = SocialPlatform::Undefined;
    std::string socialUID;
    std::string country;
    int patternId = 0;
    int decalId = 0;
    int maxArmor = 0;
    int armor = 0;
    int attack = 0;
    int rocketAttack = 0;
    float speed = 0;
    int magazine = 0;
    float reloadTime = 0;
    float rof = 0;     ///< Shots a minute.
    float ircmRof = 0; ///< The same for the countermeasure launcher.
    int teamId = 0;
    bool hideMyFlag = false;
    int profileId = 0; ///< A bot has the negative of its id.
    bool vip = false;
    std::string clanName; ///< Empty without a clan.
    int regeneration = 0;
    float takenDamageRatio = 0;
    int shield = 0;

    // These two don't travel.
    engine::OrderedMap<std::string, engine::Value> battleParameters;
    std::optional<CrewData> crewData;
};
