// A unit's parameters, its row of the statistics, and the properties under which both are published.

#include "engine/realtime/Realtime.h"
#include "game/battle/BattleController.h"
#include "game/core/events/Dispatcher.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/startup/GameData.h"
#include "game/units/core/VehicleController.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

/// In the order of `StatisticKey`.
constexpr std::array PROPERTY_KEYS = {"hl", "sc", "kl", "dt", "ex", "at", "rf", "sp", "mar", "rg", "sh", "tdr"};

// Keeps a rate finite and not negative: -2 becomes 0, and infinity becomes the largest float.
float ClampRate(float rate)
{
    return Clamp(rate, 0, std::numeric_limits<float>::max());
}

} // namespace

// A negative value counts by its size, so -300 gives 300. The inner bound is there because the
// smallest int has no positive counterpart and std::abs would overflow on it. Current armor is cut
// to the new maximum, 500 to 300 for instance, but is not raised along with it.
void VehicleController::SetMaxArmor(int value)
{
    data->maxArmor = std::abs(std::max(value, -std::numeric_limits<int>::max()));
    data->armor = std::min(data->armor, data->maxArmor);
}

// The maximum has to be set first: armor set before it is cut to the old maximum.
void VehicleController::SetArmor(int value)
{
    data->armor = Clamp(value, 0, data->maxArmor);
}

void VehicleController::SetSpeed(float value)
{
    data->speed = std::abs(value);
    // The maximum speed is derived from this value, so it is recalculated on each change.
    CalculateMaxSpeed();
}

void VehicleController::SetROF(float value)
{
    data->rof = ClampRate(value);
}

void VehicleController::SetIRCMROF(float value)
{
    data->ircmRof = ClampRate(value);
}

// Both accepted interfaces share one ratio, and any other throws, so a new one has to be added
// here before its units can ask for their speed.
float VehicleController::SpeedRatio() const
{
    const Interface product = GameData::CurInterface();
    if (product != Interface::Lumbrook && product != Interface::Halvering)
        throw std::logic_error(EnumName(product) + " case is not defined in TankController.SpeedRatio!");
    return 10;
}

// Rounds to the nearest multiple of five by adding two before the whole division. Armor of 1000
// gives 95 points and stays 95; armor of 1030 gives 98, and (98 + 2) / 5 * 5 makes it 100.
int VehicleController::ExperienceBonus() const
{
    constexpr float ARMOR_PER_POINT = 10.5f;
    constexpr int STEP = 5;
    return (ToInt(static_cast<float>(MaxArmor()) / ARMOR_PER_POINT) + STEP / 2) / STEP * STEP;
}

int VehicleController::VehicleGroup() const
{
    // The catalogue entry wins, and tankGroup serves units without one.
    return vehicleInfo ? vehicleInfo->vehicleGroup : tankGroup;
}

bool VehicleController::IsImmuneToDamage() const
{
    // A soldier has no turret, so the catalogue uses this value as the flag.
    return vehicleInfo && vehicleInfo->turretRotationSpeed == 1;
}

// Missiles use a fixed rate that no parameter of the unit changes. A shell type not listed here
// throws instead of firing at some default rate.
float VehicleController::GetROF(ShellType shellType) const
{
    switch (shellType) {
    case ShellType::Usual:
        return ROF();
    case ShellType::Missile_SACLOS:
        return DEFAULT_ROCKET_FIRE_RATE;
    case ShellType::IRCM:
        return IRCMROF();
    default:
        throw std::out_of_range("shellType");
    }
}

float VehicleController::GetParameterForCalc(EffectDataParameterType type) const
{
    using Type = EffectDataParameterType;
    switch (type) {
    // Both types answer with the maximum, so a calculation based on armor does not depend on the
    // damage already taken. Types without a parameter give 0.
    case Type::Armor:
    case Type::MaxArmor:
        return static_cast<float>(data->maxArmor);
    case Type::Attack:
        return static_cast<float>(data->attack);
    case Type::Speed:
        return data->speed;
    case Type::RoF:
        return data->rof;
    case Type::Regeneration:
        return static_cast<float>(data->regeneration);
    case Type::RocketAttack:
        return static_cast<float>(data->rocketAttack);
    case Type::IRCMRoF:
        return data->ircmRof;
    case Type::TakenDamageRatio:
        return data->takenDamageRatio;
    case Type::Shield:
        return static_cast<float>(data->shield);
    default:
        return 0;
    }
}

// Bots keep their values together in the room's properties, so their keys carry the id: "hl"
// becomes "bthl7" for bot 7. A key is built on first use and then kept, so the id and isBot must
// be settled before the first call.
const std::string& VehicleController::GetStringKey(StatisticKey key) const
{
    std::string& text = statisticKeys[key];
    if (text.empty()) {
        const char* plain = ItemAt(PROPERTY_KEYS, EnumNumber(key));
        text = isBot ? fmt::format("bt{}{}", plain, PlayerId()) : plain;
    }
    return text;
}

// A player's value goes to the local player whatever unit this is, so call it only for a unit
// owned here. A bot's value goes to the room and is dropped outside one.
void VehicleController::SetCustomProperties(StatisticKey key, const WireValue& value)
{
    if (!isBot)
        Realtime::LocalPlayer()->Set({{GetStringKey(key), value}});
    else if (Realtime::InRoom())
        Realtime::Room().Set({{GetStringKey(key), value}});
}

// Reads from where SetCustomProperties writes: the room for a bot, otherwise the unit's own
// player, which must be set by then.
WireValue VehicleController::PublishedValue(StatisticKey key) const
{
    return isBot ? Realtime::Room().Get(GetStringKey(key)) : player->Get(GetStringKey(key));
}

// The row is created even when there is no battle table to add it to. A player who hides his flag
// gets an empty country.
void VehicleController::FillStatistic()
{
    statistics = std::make_shared<PlayerStat>(PlayerId(), TeamId(), data->playerLevel, data->playerName,
                                              data->hideMyFlag ? "" : data->country, data->vip, data->profileId,
                                              data->clanName, isBot);
    if (PlayerStats* rows = BattleController::GameStat())
        rows->TryAdd(PlayerId(), statistics);
}

// Handles a single event and then unsubscribes; later changes do not come through here.
void VehicleController::RoomPropsChanged()
{
    CheckAllBotStats();
    Dispatcher::Unsubscribe(EventId::PhotonRoomCustomPropertiesChanged, BIND(RoomPropsChanged));
}

void VehicleController::CheckAllBotStats()
{
    const Ref<BattleController> battle = BattleController::Instance();
    if (!battle || Realtime::Room().Properties().IsEmpty())
        return;

    // By the way that the room's echoes take, so that a team's total counts the bot's earlier score as well.
    Properties published;
    // The values are read under this unit's own keys but handed over under the plain ones from the
    // table, without the bot's prefix and id.
    for (const StatisticKey key : {StatisticKey::Score, StatisticKey::Deaths, StatisticKey::Kills})
        published[ItemAt(PROPERTY_KEYS, EnumNumber(key))] = PublishedValue(key);
    battle->OnPlayerPropertiesChanged(PlayerId(), published, true);
}

void VehicleController::SetParamToBC(StatisticKey key)
{
    if (const WireValue value = Realtime::Room().Get(EnumName(key)); !value.IsNull())
        BattleController::Instance()->OnPlayerPropertiesChanged(PlayerId(), {{GetStringKey(key), value}}, isBot);
}
