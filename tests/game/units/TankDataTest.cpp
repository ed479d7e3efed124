/*
 * Pins the byte layout of a serialized TankData record and what its reader accepts. Sample
 * supplies one filled record; the tests turn it into bytes, compare or damage those bytes, and
 * read them back. Damage must end in a WireError, while odd but well-formed values come through.
 */
#include "game/units/core/TankData.h"
#include "engine/realtime/WireValue.h"
#include "game/customisation/VehicleUpgrades.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TankData Sample()
{
    using enum UnitParameter;
    // Armor 250.9 goes out as fa, which is 250: the fraction is cut off, not rounded.
    const UnitParameters parameters = {{Armor, 250.9f}, {Damage, 7},  {RocketDamage, 8}, {Speed, 31.5f},
                                       {RoF, 2},        {IRCMRoF, 4}, {Magazine, 30},    {ReloadTime, 0.5f}};
    // The name is two Cyrillic letters, four bytes in UTF-8, so its count on the wire is 4, not 2.
    // The profile -900 travels in two's complement as fffffc7c.
    TankData record("Юн", 5, "de", true, SocialPlatform::Mail, "u", parameters, 1,
                    BotVehicleUpgrades(1, 0, {}, {}, 0, 11, 12), 1, false, -900, true, "C", 13, 14);
    record.playerId = 900;
    return record;
}

TEST(TankData, TravelsBigEndianInTheAgreedOrder)
{
    const WireBytes bytes = TankData::Serialize(Sample());
    std::string hex;
    for (const std::uint8_t byte : bytes)
        hex += fmt::format("{:02x}", byte);

    EXPECT_EQ(hex, "00000384"
                   "00000005"
                   "00000004d0aed0bd"
                   "000000026465" // id, level, name, country
                   "000000fa"
                   "000000fa"
                   "00000007"
                   "00000008" // armour twice, attacks
                   "41fc0000"
                   "40000000"
                   "40800000"
                   "0000001e"
                   "3f000000" // speed, rates, magazine, reload
                   "00000001"
                   "00000004"
                   "0000000175" // newbie, social identity
                   "0000000b"
                   "00000001"
                   "0000000c"
                   "00000000" // pattern, team, decal, hidden flag
                   "fffffc7c"
                   "00000001"
                   "0000000143" // profile, VIP, clan
                   "0000000d"
                   "0000000e"
                   "3f800000"); // regeneration, shield, damage ratio
    EXPECT_EQ(TankData::Serialize(*TankData::Deserialize(bytes)), bytes);
}

TEST(TankData, ADamagedRecordIsRefused)
{
    const WireBytes whole = TankData::Serialize(Sample());
    for (auto end = whole.begin(); end != whole.end(); ++end)
        EXPECT_THROW(TankData::Deserialize({whole.begin(), end}), WireError) << end - whole.begin();

    // The name's count is the third four-byte field, after id and level, so its top byte is at 2 *
    // 4 = 8. There 0x01 claims more than 16 million bytes, and 0xFF sets the sign bit as well.
    constexpr int NAME_COUNT_AT = 8;
    for (const std::uint8_t topByte : {0x01, 0xFF}) {
        WireBytes bytes = whole;
        bytes[NAME_COUNT_AT] = topByte;
        EXPECT_THROW(TankData::Deserialize(bytes), WireError);
    }

    TankData endless;
    endless.rof = INFINITY;
    EXPECT_THROW(TankData::Deserialize(TankData::Serialize(endless)), WireError);
}

TEST(TankData, OnlyAOneIsTrueAndOddValuesAreTakenAsSent)
{
    TankData record;
    record.armor = -5;
    WireBytes bytes = TankData::Serialize(record);
    ASSERT_EQ(bytes.size(), 104u);
    // An empty record is 26 fields of four bytes, 104 in all, its strings being bare counts of 0.
    // Thirteen fields precede the newbie flag, so it fills bytes 52 to 55 and its low byte comes
    // last.
    constexpr int NEWBIE_ENDS_AT = 55;
    bytes[NEWBIE_ENDS_AT] = 2;
    EXPECT_FALSE(TankData::Deserialize(bytes)->newbie);
    bytes[NEWBIE_ENDS_AT] = 1;
    EXPECT_TRUE(TankData::Deserialize(bytes)->newbie);
    EXPECT_EQ(TankData::Deserialize(bytes)->armor, -5);
}

} // namespace
