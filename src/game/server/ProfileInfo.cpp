/*
 * Holds the player's money, fuel, level, VIP status and identity, and announces changes to them
 * through the global broker. Most setters derive what depends on the new value before or after
 * publishing: experience gives the level and the price group, and the VIP date gives the status,
 * which in turn gives the tank's size. Construct has to run first, because it supplies the broker
 * and makes Instance() return this object. LoadDefaults fills most fields directly and so
 * announces little.
 */
#include "game/server/ProfileInfo.h"

#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/device/Preferences.h"
#include "engine/widgets/Label.h"
#include "game/battle/GameManager.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/battle_ui/top_panel/TopPanelValues.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/TimeStamps.h"
#include "game/core/tools/WidgetTools.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/customisation/upgrades/TankModuleInfos.h"
#include "game/server/http/Manager.h"
#include "game/server/profile/ProfileSaver.h"
#include "game/social/clans/Clan.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"
#include "game/units/consumables/ConsumableInfo.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MAX_LEVEL = 50;
constexpr int EXPERIENCE_OFFSET = 500; ///< With it added, experience doubles every two levels.
constexpr double EXPERIENCE_AT_LEVEL_2 = 1000;
constexpr int LARGEST_TANK = 20;
constexpr int FIRST_VEHICLE_ID = 1;
constexpr const char* WAS_IN_BATTLE_KEY = "WasInBattle";

/// The corrected clock is no further than this until the server has told the time.
constexpr double START_OF_1971 = 31'536'000;

Ref<ProfileInfo> instance;

std::int64_t BattlesFought()
{
    return BattleStatisticsManager::OverallBattleStats().GetOr("BattlesCount");
}

// Keeps fuel between empty and the tank's capacity: 12 in a tank of 10 becomes 10, and -1 becomes
// 0. The value passes through float, so it keeps only float precision.
double ClampFuel(double fuel, int capacity)
{
    return std::max(0.f, std::min(static_cast<float>(fuel), static_cast<float>(capacity)));
}

} // namespace

// Every tutorial is entered up front in the enum's order. TutorialIndex depends on that order, and
// the completion checks look entries up without testing that they exist.
ProfileInfo::ProfileInfo() : saver(std::make_unique<ProfileSaver>(*this))
{
    for (const Tutorials tutorial : EnumValues<Tutorials>())
        accomplishedTutorials.Set(tutorial, false);
}

ProfileInfo::~ProfileInfo() = default;

Ref<ProfileInfo> ProfileInfo::Instance()
{
    return instance;
}

void ProfileInfo::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<CorvaneSplashScreen> splashScreen)
{
    broker = globalBroker;
    splash = splashScreen;
    instance = this;
}

void ProfileInfo::Dispose()
{
    instance = nullptr;
}

Task<> ProfileInfo::Load_Async()
{
    co_await NextFrame();
    // The key contains the region of Http::Manager, so that manager must exist by now. With no
    // stored id, appGUID stays as it was.
    if (Preferences::Has(DeviceGuidKey()))
        appGUID = Preferences::GetText(DeviceGuidKey());
    LoadDefaults();
}

// Resets balances, units, rewards and some settings, but not the name, the clan or the tutorials.
// CalcLevel is used instead of SetExperience, so neither a level message nor new prices follow.
void ProfileInfo::LoadDefaults()
{
    Logger::Info("Load defaults");
    gold = START_GOLD;
    silver = START_SILVER;
    fuel = START_FUEL;
    maxFuel = START_MAX_FUEL;
    experience = 0;
    CalcLevel();

    vehicleUpgrades.clear();
    currentVehicle = FIRST_VEHICLE_ID;
    doubleExpVehicles = {currentVehicle};

    ratedForBonus = false;
    dailyBonusIndex = 0;
    launchesCount = 0;
    nickEntered = false;
    daysInARow = 0;
    roulettParams = {{"attempts", 0}, {"sector", 0}, {"timeout", 0}};
    lastProfileSaveTimestamp = 0;
    // This goes through the setter, so a player who was VIP loses that status here; SetMaxFuel
    // then runs as well and replaces the tank size set above.
    SetVipExpirationDate(ToLong(MiscToolsCommon::unixOrigin()));

    avatarOption = 0;
    controlOption = 0;
    isHideMyFlag = false;
    isSliderControl = true;
    isVoiceDisabled = false;
    camToTankDistanceCheckbox = true;
}

// A ready time more than 14 days from now, in the past or the future, is replaced by now plus the
// full time for the awaited module's next level. For a module at level 2 that is entry 3 of the
// table; 30 minutes there add 1800 seconds. A level beyond the table leaves the time unchanged.
void ProfileInfo::RepairDeliveryTimes()
{
    if (!TankModuleInfos::Instance())
        return;
    const double now = GameData::CurrentTimeStamp();
    const std::vector<float>& minutes = TankModuleInfos::Instance()->inventionTime;
    for (const auto& [id, unit] : vehicleUpgrades) {
        if (std::abs(unit->moduleReadyTime - now) <= MAX_TIME_INTERVAL)
            continue;
        const auto nextLevel = std::int64_t{unit->GetModuleLevel(unit->awaitedModule)} + 1;
        if (nextLevel >= 0 && nextLevel < std::ssize(minutes))
            unit->moduleReadyTime = now + minutes[nextLevel] * 60.f;
    }
}

// Level 2 starts at 1000 - 500 = 500 and level 4 at 2000 - 500 = 1500. Below level 2 the formula
// is skipped, so level 1 starts at 0.
int ProfileInfo::ExperienceForLevel(int level)
{
    return level < 2 ? 0 : ToInt(EXPERIENCE_AT_LEVEL_2 * std::exp2(level / 2.0 - 1)) - EXPERIENCE_OFFSET;
}

// The inverse of ExperienceForLevel: 1500 gives 2 * (log2(2) + 1) = 4. An experience of 0 gives 0,
// which is why CalcLevel clamps the result to at least 1.
int ProfileInfo::LevelForExperience(int experience)
{
    return ToInt(2 * (std::log2((static_cast<double>(experience) + EXPERIENCE_OFFSET) / EXPERIENCE_AT_LEVEL_2) + 1));
}

void ProfileInfo::SetExperience(int value)
{
    const int oldLevel = level;
    experience = value;
    CalcLevel();
    if (level != oldLevel)
        broker->Publish(PlayerLevelChangedMessage{});
    // Price groups have their own experience thresholds, so they are checked even when the level
    // stays the same.
    UpdatePriceGroup();
}

// Must follow each direct change of experience, as the level and both bounds are stored. For 1500
// it gives level 4, from 1500 up to 2328.
void ProfileInfo::CalcLevel()
{
    level = std::clamp(LevelForExperience(experience), 1, MAX_LEVEL);
    prevExperience = ExperienceForLevel(level);
    nextExperience = ExperienceForLevel(level + 1);
}

void ProfileInfo::UpdatePriceGroup()
{
    if (!GameData::isPriceMultiplierEnabled)
        return;

    auto& groups = GameData::priceMultipliers;
    // Sorts the shared list in place, because the stored group is an index into it. With
    // thresholds 0, 1000 and 5000, an experience of 1000 finds 5000 as the first above and takes
    // group 1. Below the first threshold the index is -1, for which CurrentPriceMultiplier returns
    // 1.
    std::ranges::stable_sort(groups, {}, &PriceMultiplier::minExperience);
    const auto firstAbove = std::ranges::upper_bound(groups, experience, {}, &PriceMultiplier::minExperience);
    currentGroupOfPriceMultiplier = static_cast<int>(firstAbove - groups.begin()) - 1;
    for (const auto& [id, consumable] : GameData::consumableInfos)
        consumable->UpdatePrice();
}

// Anything other than gold yields silver, so callers must rule out other currencies first, as both
// users here do.
int& ProfileInfo::Balance(PriceCurrency currency)
{
    return currency == PriceCurrency::Gold ? gold : silver;
}

void ProfileInfo::PublishMoney() const
{
    broker->Publish(ProfileMoneyChangeMessage{gold, silver});
}

bool ProfileInfo::CanBuy(const Price& price) const
{
    if (price.currency == PriceCurrency::Gold) {
        const Ref<TopPanelValues> panel = TopPanelValues::Instance();
        // Either amount must cover the price alone; they are not added. With 10 gold here, 40 on
        // the panel and a price of 30, the purchase passes and WriteoffBalance leaves -20.
        return gold >= price.value || (panel && panel->CurrentClientGold() >= price.value);
    }
    return price.currency == PriceCurrency::Silver && silver >= price.value;
}

bool ProfileInfo::WriteoffBalance(const Price& price)
{
    if (!CanBuy(price))
        return false;
    // The subtraction is done in double, so it cannot overflow int before the conversion back.
    Balance(price.currency) = ToInt(static_cast<double>(Balance(price.currency)) - price.value);
    PublishMoney();
    return true;
}

// A sum in another currency changes no balance, though the money message is still published.
void ProfileInfo::ReplenishBalance(const Price& sum)
{
    if (sum.currency == PriceCurrency::Gold || sum.currency == PriceCurrency::Silver)
        Balance(sum.currency) = ToInt(static_cast<double>(Balance(sum.currency)) + sum.value);
    PublishMoney();
}

int ProfileInfo::CurrentPriceMultiplier() const
{
    const auto& groups = GameData::priceMultipliers;
    const int group = currentGroupOfPriceMultiplier;
    return group >= 0 && group < std::ssize(groups) ? groups[group].multiplier : 1;
}

int ProfileInfo::GoldForFullFuelTank() const
{
    return ToInt(static_cast<double>(goldForFullFuelTank) * CurrentPriceMultiplier());
}

std::optional<Price> ProfileInfo::SocialActivationReward()
{
    return GameData::socialActivationReward;
}

Color ProfileInfo::GetMoneySpecificColor(const Price& price)
{
    static const OrderedMap<Interface, OrderedMap<PriceCurrency, Color>> moneyColors = {
        {Interface::Halvering,
         {{PriceCurrency::Gold, Color::FromBytes(210, 135, 55)},
          {PriceCurrency::Silver, Color::FromBytes(130, 175, 175)}}},
    };
    // An interface or a currency without an entry in the table gets white.
    return moneyColors.GetOr(GameData::CurInterface()).GetOr(price.currency, Color::WHITE);
}

void ProfileInfo::SetMoneySpecificColorIfCan(const Ref<Label>& label, const std::optional<Price>& price,
                                             float customAlpha)
{
    if (!price || !label || !label->HasColorCodes())
        return;
    label->SetColor(Color::WHITE.WithAlpha(Approximately(customAlpha, -1) ? label->Alpha() : customAlpha));
    // The code goes in front of the text that the label holds now, so the text has to be set
    // before this call. Transparency comes from the label's own colour; the code is always opaque.
    label->SetText(HelpTools::ToInlineColorFormatString(GetMoneySpecificColor(*price).WithAlpha(1)) + label->Text());
}

std::string ProfileInfo::GetBankSpriteByPriceRange(const Price& price)
{
    constexpr int LARGEST_HEAP = 5;
    if (price.value < 0)
        return "gold_0";
    const bool isGold = price.currency == PriceCurrency::Gold;
    const int perHeap = isGold ? 5 : 1000;
    // Gold heaps grow every 5 and silver ones every 1000, up to number 5: 5 gold is gold_0, 6 is
    // gold_1, and 1500 silver is silver_1. A price of 0 also gives heap 0, since -1 divided by the
    // step truncates to 0.
    return fmt::format("{}_{}", isGold ? "gold" : "silver", std::min((price.value - 1) / perHeap, LARGEST_HEAP));
}

void ProfileInfo::SetFuel(double value)
{
    fuel = ClampFuel(value, maxFuel);
    // Listeners get a whole number, while the field keeps the fraction.
    broker->Publish(FuelUpdatedMessage{ToInt(fuel)});
}

// The capacity is held between 1 and 20. Shrinking the tank cuts the fuel as well, from 15 to 10
// for a new size of 10, but only the capacity is announced.
void ProfileInfo::SetMaxFuel(int value)
{
    maxFuel = std::clamp(value, 1, LARGEST_TANK);
    fuel = ClampFuel(fuel, maxFuel);
    broker->Publish(MaxFuelUpdatedMessage{maxFuel});
}

void ProfileInfo::SetIsPlayerVIP(bool value)
{
    if (value == isPlayerVip)
        return;
    isPlayerVip = value;
    broker->Publish(VipStatusUpdatedMessage{value});
    SetMaxFuel(value ? GameData::MAX_GAME_FUEL_AMOUNT : GameData::STANDART_FUEL_CAN_AMOUNT);
}

// The date is compared with the clock once, at this call. Until the server has told the time the
// player counts as not VIP, even with a date far ahead.
void ProfileInfo::SetVipExpirationDate(std::int64_t value)
{
    vipExpirationDate = value;
    const double now = GameData::CorrectedCurrentTimeStamp();
    SetIsPlayerVIP(now >= START_OF_1971 + 1 && ToLong(now) < vipExpirationDate);
}

// Stops at the first unfinished tutorial: done, done, not done, done gives 2.
int ProfileInfo::TutorialIndex() const
{
    int done = 0;
    for (const auto& [tutorial, isDone] : accomplishedTutorials) {
        if (!isDone)
            break;
        ++done;
    }
    return done;
}

bool ProfileInfo::IsBattleTutorialCompleted() const
{
    return accomplishedTutorials.At(Tutorials::battleTutorial);
}

bool ProfileInfo::IsEnterNickTutorialCompleted() const
{
    return accomplishedTutorials.At(Tutorials::enterName);
}

bool ProfileInfo::IsNewbie() const
{
    return BattlesFought() < GameManager::NEWBIE_BATTLES_AMOUNT && currentVehicle == GameManager::NEWBIE_VEHICLE_ID;
}

void ProfileInfo::SetPlayerName(std::string name)
{
    playerName = std::move(name);
    broker->Publish(NickNameChangedMessage{});
}

void ProfileInfo::SetCountryCode(std::string code)
{
    if (countryCode.empty())
        countryCode = std::move(code);
}

std::string ProfileInfo::FlagSprite() const
{
    const std::string code = Text::Lower(countryCode);
    return code.empty() || code == "unknown" ? GameData::UNKNOWN_FLAG_NAME : code;
}

void ProfileInfo::SetClan(std::shared_ptr<::Clan> value)
{
    // Two clans are compared by id, so a new record of the same clan is neither stored nor
    // announced. If either is null, the pointers are compared, and only null against null counts
    // as unchanged.
    if (clan && value ? clan->id == value->id : clan == value)
        return;
    clan = std::move(value);
    broker->Publish(ClanChangedMessage{});
}

void ProfileInfo::SetAppGuid(std::string value)
{
    appGUID = std::move(value);
    Preferences::SetText(DeviceGuidKey(), appGUID);
    Preferences::Save();
}

// The region is part of the key, so each region keeps its own device id.
std::string ProfileInfo::DeviceGuidKey()
{
    return fmt::format("GUID_{}", Http::Manager::Instance()->Region());
}

bool ProfileInfo::WasInBattle()
{
    // The first call on a device derives the answer from the battle statistics and stores it;
    // after that the stored value decides.
    if (!Preferences::Has(WAS_IN_BATTLE_KEY))
        SetWasInBattle(BattlesFought() > 0);
    return Preferences::GetInt(WAS_IN_BATTLE_KEY) != 0;
}

void ProfileInfo::SetWasInBattle(bool value)
{
    Preferences::SetInt(WAS_IN_BATTLE_KEY, value);
}

bool ProfileInfo::IsVoiceDisablingAvailable()
{
    return Localizer::Language() == LocalizationLanguage::Russian;
}
