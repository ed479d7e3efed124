/*
 * Takes values with short keys from the network and hands each to the setter that its key names. A
 * room change is queued, then split into gold rush values, which take effect at once, and bot
 * values, which are gathered per bot and go the same way as a player's. For a unit,
 * `TakeStatistic` has the first say, and what it refuses goes to `TakeParameter`. Each value is
 * applied under its own exception guard, so one failure ends neither loop.
 */
#include "game/battle/controller/PropertyReplication.h"

#include "game/battle/BattleController.h"
#include "game/battle/bonuses/GoldRush.h"
#include "game/battle_ui/top_panel/ScoreCounter.h"
#include "game/battle_ui/top_panel/TopPanelValues.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/logging/Log.h"
#include "game/server/settings/Settings.h"
#include "game/units/core/VehicleController.h"

#include <charconv>

namespace {

constexpr std::string_view BOT_PREFIX = "bt";

// Accepts a number in whichever wire type it was sent. Anything else is tried as a double, and an
// exception from that ends in the log of `ForEachValue`.
double AnyNumber(const WireValue& value)
{
    switch (value.Kind()) {
    case WireKind::Byte:
        return value.As<std::uint8_t>();
    case WireKind::Int32:
        return value.As<int>();
    case WireKind::Int64:
        return static_cast<double>(value.As<std::int64_t>());
    case WireKind::Float:
        return value.As<float>();
    default:
        return value.As<double>();
    }
}

void TakeScore(VehicleController& unit, PlayerStat& record, const WireValue& value)
{
    // The player's own score comes from the top panel, and the value on the wire is ignored for
    // him.
    const auto score = static_cast<float>(unit.IsMain() ? ToInt(TopPanelValues::Exp()) : RoundToInt(AnyNumber(value)));
    // The team total moves by the difference: from 120 to 150 adds 30. While the stored score is
    // negative the total is left alone and the new score is just stored.
    if (record.score >= 0)
        ScoreCounter::RecalcTeamScore(record.teamId, score - record.score);
    record.score = score;
}

/// False for a key that the statistics table does not show.
bool TakeStatistic(VehicleController& unit, std::string_view key, const WireValue& value)
{
    // A unit missing from the table falls back on its own statistics. If there is no record at
    // all, the three counters are refused here and then dropped, as `TakeParameter` does not know
    // their keys.
    const std::shared_ptr<PlayerStat> record = BattleController::GameStat()->GetOr(unit.PlayerId(), unit.Statistics());
    if (key == "sc" && record)
        TakeScore(unit, *record, value);
    else if (key == "kl" && record)
        record->kills = value.As<int>();
    else if (key == "dt" && record)
        record->deaths = value.As<int>();
    else if (key == "st")
        Settings::ChangePlayerSettings(value.As<std::string>(), unit.PlayerId());
    else
        return false;
    return true;
}

// A key that is not listed is ignored without a log entry. Regeneration is taken only for the
// client's own units; existence and health only for those of others.
void TakeParameter(VehicleController& unit, std::string_view key, const WireValue& value)
{
    if (key == "sh") {
        unit.SetShield(value.As<int>());
    } else if (key == "sp") {
        unit.SetSpeed(value.As<float>());
    } else if (key == "ir") {
        unit.SetIRCMROF(value.As<float>());
    } else if (key == "at") {
        unit.SetAttack(value.As<int>());
    } else if (key == "rf") {
        unit.SetROF(value.As<float>());
    } else if (key == "ra") {
        unit.SetRocketAttack(value.As<int>());
    } else if (key == "tdr") {
        unit.SetTakenDamageRatio(value.As<float>());
    } else if (key == "mar") {
        unit.SetMaxArmor(value.As<int>());
    } else if (key == "rg" && unit.IsMine()) {
        unit.SetRegeneration(value.As<int>());
    } else if (key == "ex" && !unit.IsMine()) {
        unit.SyncExistance(value.As<bool>());
    } else if (key == "hl" && !unit.IsMine()) {
        unit.SetArmor(value.As<int>());
        // The armor is read back from the unit, so the event carries what the unit now holds and
        // not the raw value.
        Dispatcher::Send(EventId::TankHealthChanged, EventInfo_II(unit.PlayerId(), unit.Armor()));
    }
}

/// The values come from other clients, so one of the wrong type must not cost the rest.
template <class Take>
void ForEachValue(const Properties& properties, const Take& take)
{
    for (const auto& [key, value] : properties) {
        // A null has nothing to apply and is no error, so it is skipped before it could fail a
        // conversion and fill the log.
        if (value.IsNull())
            continue;
        try {
            take(key, value);
        } catch (const std::exception& fault) {
            Logger::Error(fmt::format("The property '{}' was not applied: {}", key, fault.what()));
        }
    }
}

} // namespace

void PropertyReplication::ApplyToUnit(int playerId, const Properties& properties)
{
    const Ref<VehicleController> unit = BattleController::FindVehicle(playerId);
    if (!unit)
        return;
    ForEachValue(properties, [&](std::string_view key, const WireValue& value) {
        if (TakeStatistic(*unit, key, value))
            BattleController::Instance()->RefreshStatTable();
        else
            TakeParameter(*unit, key, value);
    });
}

void PropertyReplication::OnRoomPropertiesUpdate(const Properties& changed)
{
    waitingChanges.push_back(changed);
    // A nested call finds the flag set and leaves its change in the queue, where the outer loop
    // picks it up, so changes are applied whole and in order.
    if (std::exchange(roomPropertiesChangedBusy, true))
        return;
    // The change leaves the queue only after it was applied, because `ApplyToRoom` works on a
    // reference to it. Appending to a deque keeps that reference valid.
    for (; !waitingChanges.empty(); waitingChanges.pop_front())
        ApplyToRoom(waitingChanges.front());
    roomPropertiesChangedBusy = false;
}

void PropertyReplication::ApplyToRoom(const Properties& changed)
{
    BotProperties botProperties;
    ForEachValue(changed, [&](std::string_view key, const WireValue& value) {
        if (key == GoldRush::STAKE_KEY) {
            GoldRush::SetTotalStake(value.As<int>());
        } else if (key == GoldRush::LEADER_KEY) {
            GoldRush::SetLeader(value.As<int>());
            BattleController::Instance()->RefreshStatTable();
        } else if (key == GoldRush::PERMISSION_KEY) {
            GoldRush::SetAwardPermission(value.As<bool>());
        } else if (key.starts_with(BOT_PREFIX)) {
            ConvertBotsPropertyToPlayers(key, value, botProperties);
        }
    });
    // Bots come after the loop, so each gets all its values of this change in one go.
    for (const auto& [botId, properties] : botProperties)
        ApplyToUnit(botId, properties);
}

void PropertyReplication::ConvertBotsPropertyToPlayers(std::string_view key, const WireValue& value,
                                                       BotProperties& bots)
{
    // The caller must have checked the prefix. For "bthl905" this leaves "hl905"; the first digit
    // is at 2, which gives the key "hl" and the bot 905.
    key.remove_prefix(BOT_PREFIX.size());
    // Without a digit the position is cut to the length of the key, the digits are empty, and the
    // parse below fails and is logged.
    const size_t firstDigit = std::min(key.find_first_of("0123456789"), key.size());
    const std::string_view digits = key.substr(firstDigit);
    int botId = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), botId);
    // The second condition rejects trailing characters, such as in "hl905x", where the parse
    // itself succeeds.
    if (fault != std::errc() || end != digits.data() + digits.size())
        return Log::Error("Incorrect bot playedId");
    bots[botId][key.substr(0, firstDigit)] = value;
}
