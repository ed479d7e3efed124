/*
 * Builds the record that describes a unit in a battle, and turns it into bytes and back. Both
 * directions walk one field list: `Serialize` runs it with a `RecordWriter` that appends bytes,
 * `Deserialize` with a `RecordReader` that consumes them in the same order. The form carries no
 * names or tags, so all clients must agree on the order and types of that list. `UpdateTankData`
 * fills in the battle parameters and the look, and the constructor ends with it.
 */
#include "game/units/core/TankData.h"

#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "game/core/events/PayloadBytes.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/customisation/crews/CrewsManager.h"

#include <bit>
#include <cmath>

using namespace engine;

namespace {

// 26 fields of 4 bytes make 104; the four texts count here with their size only. It merely decides
// how much to reserve, so the bytes written don't depend on it.
constexpr std::size_t SIZE_WITHOUT_TEXTS = 104;

/// The network form: every item takes four big-endian bytes, and a text's bytes follow its count.
template <class Record, class Visitor>
void VisitWireFields(Record& unit, Visitor& visit)
{
    // The comma fold visits the fields strictly from left to right, which keeps writer and reader
    // in step. `Record` is const when writing.
    const auto all = [&](auto&... fields) { (visit(fields), ...); };
    all(unit.playerId, unit.playerLevel, unit.playerName, unit.country, unit.maxArmor, unit.armor, unit.attack,
        unit.rocketAttack, unit.speed, unit.rof, unit.ircmRof, unit.magazine, unit.reloadTime, unit.newbie,
        unit.socialPlatform, unit.socialUID, unit.patternId, unit.teamId, unit.decalId, unit.hideMyFlag, unit.profileId,
        unit.vip, unit.clanName, unit.regeneration, unit.shield, unit.takenDamageRatio);
}

struct RecordWriter {
    void operator()(int number)
    {
        // Highest byte first: 258 goes out as 0, 0, 1, 2.
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<std::uint8_t>(number >> shift));
    }
    // The bits travel unchanged: 1.0f is sent as 3F 80 00 00.
    void operator()(float number) { (*this)(std::bit_cast<int>(number)); }
    void operator()(bool flag) { (*this)(flag ? 1 : 0); }
    void operator()(SocialPlatform platform) { (*this)(static_cast<int>(platform)); }
    void operator()(const std::string& text)
    {
        (*this)(CountOf(text));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

    WireBytes bytes;
};

struct RecordReader {
    int Next()
    {
        int number = 0;
        bytes.BigEndian(number);
        return number;
    }

    void operator()(int& number) { number = Next(); }
    void operator()(float& number)
    {
        number = std::bit_cast<float>(Next());
        // NaN or infinity would spread through the sums it enters, so the whole record is refused.
        if (!std::isfinite(number))
            throw WireError("A unit's record holds a number that is not finite");
    }
    // Only 1 reads as true; other numbers give false.
    void operator()(bool& flag) { flag = Next() == 1; }
    void operator()(SocialPlatform& platform) { platform = static_cast<SocialPlatform>(Next()); }
    void operator()(std::string& text)
    {
        // Decoding replaces what is not UTF-8.
        const auto encoded = bytes.Take(static_cast<std::uint32_t>(Next()));
        text = Text::Encode(Text::Decode(std::string(encoded.begin(), encoded.end())));
    }

    PayloadBytes bytes;
};

} // namespace

TankData::TankData(std::string playerName, int playerLevel, std::string country, bool newbie,
                   SocialPlatform socialPlatform, std::string socialUID, const UnitParameters& parameters,
                   float takenDamageRatio, const VehicleUpgrades& upgrades, int teamId, bool hideMyFlag, int profileId,
                   bool vip, std::string clanName, int regeneration, int shield)
    : playerName(std::move(playerName)),
      playerLevel(playerLevel),
      newbie(newbie),
      socialPlatform(socialPlatform),
      socialUID(std::move(socialUID)),
      country(std::move(country)),
      teamId(teamId),
      hideMyFlag(hideMyFlag),
      profileId(profileId),
      vip(vip),
      clanName(std::move(clanName)),
      regeneration(regeneration),
      takenDamageRatio(takenDamageRatio),
      shield(shield)
{
    UpdateTankData(parameters, upgrades);
}

void TankData::UpdateTankData(const UnitParameters& parameters, const VehicleUpgrades& upgrades)
{
    // Regeneration, shield and the damage ratio are not read from the parameters, so they keep
    // their values here.
    armor = maxArmor = ToInt(parameters.At(UnitParameter::Armor));
    attack = ToInt(parameters.At(UnitParameter::Damage));
    rocketAttack = ToInt(parameters.At(UnitParameter::RocketDamage));
    speed = parameters.At(UnitParameter::Speed);
    rof = parameters.At(UnitParameter::RoF);
    ircmRof = parameters.At(UnitParameter::IRCMRoF);
    magazine = ToInt(parameters.At(UnitParameter::Magazine));
    reloadTime = parameters.At(UnitParameter::ReloadTime);
    patternId = upgrades.CamouflageId();
    decalId = upgrades.DecalId();
}

WireBytes TankData::Serialize(const TankData& record)
{
    RecordWriter writer;
    writer.bytes.reserve(SIZE_WITHOUT_TEXTS + record.playerName.size() + record.country.size() +
                         record.socialUID.size() + record.clanName.size());
    VisitWireFields(record, writer);
    // `bytes` is a member of the writer, not a local variable, so without the move it would be
    // copied.
    return std::move(writer.bytes);
}

void TankData::SetCrewData(const CrewUpgrades* upgrades)
{
    // Otherwise `crewData` stays as it was, which is empty on a fresh record.
    if (CrewsManager::IsActive() && upgrades)
        crewData = CrewData(*upgrades);
}

std::shared_ptr<TankData> TankData::Deserialize(const WireBytes& bytes)
{
    auto record = std::make_shared<TankData>();
    RecordReader reader{PayloadBytes(bytes)};
    VisitWireFields(*record, reader);
    return record;
}
