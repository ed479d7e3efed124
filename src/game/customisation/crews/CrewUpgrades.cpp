/*
 * Reads the player's crew records, answers questions about their level, timers and delivery price,
 * and packs a crew into bytes for battle. Times are moments on the clock of CrewsManager, so
 * remaining time is a difference taken at each call and a finished training counts without the
 * record being changed. The level limits and delivery prices come from the shared catalogue group,
 * which a record may lack. The byte writer and reader at the end mirror each other and must change
 * together.
 */
#include "game/customisation/crews/CrewUpgrades.h"

#include "engine/base/Format.h"
#include "game/core/json/CollectionExtensions.h"
#include "game/core/json/JsonPrefs.h"
#include "game/core/logging/Log.h"
#include "game/customisation/crews/CrewInfo.h"
#include "game/customisation/crews/CrewsGroup.h"
#include "game/customisation/crews/CrewsManager.h"
#include "game/customisation/upgrades/QuickDelivery.h"

#include <cmath>
#include <stdexcept>

using CollectionExtensions::Extract;

std::string CrewKey::ToString() const
{
    return Format("{0} {{ UnitId: {1}, CrewId: {2} }}", "CrewKey", UnitId, CrewId);
}

std::shared_ptr<CrewUpgrades> CrewUpgrades::FromDictionary(const Value& record, std::shared_ptr<const CrewsGroup> crews)
{
    auto read = std::make_shared<CrewUpgrades>();
    JsonPrefs::List decorations;
    // These five fields are required, and the first that fails ends the chain with a logged error
    // and a null record. The decorations must be present but are not kept.
    if (!record.IsDictionary() || !Extract(record, "crewId", read->CrewId) || !Extract(record, "level", read->Level) ||
        !Extract(record, "awaitedLevel", read->AwaitedLevel) || !Extract(record, "levelUpTime", read->LevelUpTime) ||
        !Extract(record, "ownedDecorations", decorations) || !decorations) {
        Log::Error("Error while parsing CrewUpgrades");
        return nullptr;
    }
    // The death time is optional: an absent or null one leaves the field at its default.
    if (const Value* death = record.Find("deathTime"); death && !death->IsNull())
        read->DeathTime = death->DoubleOr(0);
    if (const Value* unit = record.Find("tankId"); unit && !unit->IsNull())
        read->UnitId = static_cast<int>(unit->LongOr(CrewKey::EMPTY_ID));
    // Built only after the optional unit id has been read, so that the key names the final unit.
    read->Key = {read->UnitId, read->CrewId};
    read->crewsGroup = std::move(crews);
    return read;
}

std::shared_ptr<CrewInfo> CrewUpgrades::Info() const
{
    // Null without a catalogue, which is why the level methods below test the result.
    return crewsGroup ? crewsGroup->Item(CrewId) : nullptr;
}

int CrewUpgrades::GetActualLevel() const
{
    // A training whose moment has passed already counts: with LevelUpTime 1000, the clock at 1010
    // gives AwaitedLevel and at 990 gives Level. A LevelUpTime of 0 means none is under way.
    return LevelUpTime > 0 && GetSecondsDeliveryTimeNextLevel() <= 0 ? AwaitedLevel : Level;
}

int CrewUpgrades::GetNextActualLevel() const
{
    const std::shared_ptr<CrewInfo> info = Info();
    const int next = GetActualLevel() + 1;
    // Capped at the number of gain levels, so a crew at 5 of 5 gets 5 again. Without a catalogue
    // entry there is no cap.
    return info ? std::min(next, info->CurrentCrewUpgradesMaxLevel()) : next;
}

bool CrewUpgrades::IsCrewUpgradedMaximally() const
{
    const std::shared_ptr<CrewInfo> info = Info();
    return info && GetActualLevel() >= info->CurrentCrewUpgradesMaxLevel();
}

double CrewUpgrades::GetSecondsDeliveryTimeNextLevel() const
{
    return LevelUpTime - CrewsManager::CurrentTimeStamp();
}

int CrewUpgrades::LevelUpDeliveryRemainingTimeInSecondsCeilingInt() const
{
    // Rounds up, so 0.2 seconds left reads as 1 and the count does not reach 0 early.
    return static_cast<int>(std::ceil(LevelUpDeliveryRemainingTimeInSecondsFloat()));
}

double CrewUpgrades::GetSecondsServiceTime() const
{
    return DeathTime - CrewsManager::CurrentTimeStamp();
}

Price CrewUpgrades::GetQuickDeliveryPrice() const
{
    const float seconds = LevelUpDeliveryRemainingTimeInSecondsFloat();
    // The price is worked out in minutes: 90 seconds are passed on as 1.5. With no time left it is
    // 0 gold, and the catalogue is not needed.
    return {seconds > 0 ? GetQuickDeliveryPrice(seconds / 60) : 0, PriceCurrency::Gold};
}

int CrewUpgrades::GetQuickDeliveryPrice(float minutes) const
{
    if (!crewsGroup)
        throw std::logic_error("A crew record without its catalogue has no price of delivery");
    return QuickDelivery::GoldPrice(minutes, crewsGroup->InventionTimes(), crewsGroup->SpeedupPrices());
}

namespace {

void WriteInt(std::vector<std::uint8_t>& buffer, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    // Writes the highest byte first: 258 becomes 0, 0, 1, 2.
    for (int shift = 24; shift >= 0; shift -= 8)
        buffer.push_back(static_cast<std::uint8_t>(bits >> shift));
}

std::int32_t ReadInt(const std::vector<std::uint8_t>& buffer, std::size_t& offset)
{
    // Checked before anything is read, so a cut-off buffer throws with the offset still at the
    // start of this number.
    if (buffer.size() < offset + 4)
        throw std::out_of_range("The crew's bytes are cut off");
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits = bits << 8 | buffer[offset++];
    return static_cast<std::int32_t>(bits);
}

} // namespace

void CrewData::Write(const std::optional<CrewData>& crew, bool crewsEnabled, std::vector<std::uint8_t>& buffer)
{
    // A crew is left out when there is none or when crews are off. The record is then two zeros, 8
    // bytes; a present one is 1, id and level, 12 bytes.
    const bool isPresent = crew && crewsEnabled;
    WriteInt(buffer, isPresent ? 1 : 0);
    WriteInt(buffer, isPresent ? crew->id : 0);
    if (isPresent)
        WriteInt(buffer, crew->level);
}

std::optional<CrewData> CrewData::Read(const std::vector<std::uint8_t>& buffer, std::size_t& offset)
{
    if (ReadInt(buffer, offset) != 1) {
        // An absent crew still carries an id field, which must be consumed to leave the offset at
        // the next record.
        ReadInt(buffer, offset);
        return std::nullopt;
    }
    // Read in a statement of its own, since C++ does not fix the order in which arguments are
    // evaluated and the id comes before the level.
    const int id = ReadInt(buffer, offset);
    return CrewData(id, ReadInt(buffer, offset));
}
