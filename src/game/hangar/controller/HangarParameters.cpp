/*
 * Works out, for each vehicle group in the shop, the highest value that every parameter can reach,
 * and stores it in maxima. Units are collected from the shop's cells, MeasureGroup reads their
 * base and fully upgraded figures, and gains of bodykits and crew are added on top. RecalcMaxStats
 * does it in one go; the asynchronous form spreads the measuring over frames and sums up on a
 * worker. The last two methods fill a parameter bar and the strip with the player's money.
 */
#include "engine/async/Worker.h"
#include "game/core/logging/Log.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/customisation/bodykits/Decal.h"
#include "game/customisation/bodykits/Pattern.h"
#include "game/customisation/crews/CrewInfo.h"
#include "game/customisation/crews/CrewsManager.h"
#include "game/customisation/crews/CrewsVM.h"
#include "game/hangar/HangarController.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/ShopItemPool.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/shop/units/VehicleShop.h"
#include "game/ui/indicators/DeltaProgressBar.h"
#include "game/units/parameters/UnitParameterCalculator.h"

namespace {

using Values = GroupValues::Values;
using Parameters = std::span<const UnitParameter>;
using UnitsByGroup = std::map<int, std::vector<std::shared_ptr<UserVehicle>>>;

/// The spread-out form rests for a frame before each group whose number is a multiple of this.
constexpr int GROUPS_PER_FRAME = 5;

// Groups are keyed by vehicleGroup, and a group without units has no entry. The shared pointers
// keep the units alive while the asynchronous form waits between frames.
UnitsByGroup UnitsInShop()
{
    UnitsByGroup groups;
    for (const auto& [id, cell] : VehicleShop::Selectors) {
        if (cell && cell->UserVehicle())
            groups[cell->UserVehicle()->Info()->vehicleGroup].push_back(cell->UserVehicle());
    }
    return groups;
}

// The getter is passed as a member pointer, so the same loop serves base values, upgraded units
// and bodykits.
template <class T>
Values Read(const T& source, float (T::*valueOf)(UnitParameter) const, Parameters parameters)
{
    Values values;
    for (const UnitParameter parameter : parameters)
        values[parameter] = (source.*valueOf)(parameter);
    return values;
}

/// The best gains on sale if the page compares this kind of item, and otherwise those of the one that is worn.
template <class Item>
Values BodykitGains(bool isCompared, int wornId, Parameters parameters)
{
    // Stays empty if the compared kind has no pool yet or nothing is worn (an id of 0), and then
    // there are no gains to add.
    std::vector<std::shared_ptr<Item>> items;
    if (isCompared && ShopItemPool<Item>::Instance())
        items = ShopItemPool<Item>::Instance()->GetActualItems();
    else if (!isCompared && wornId > 0)
        items = {ShopItemPool<Item>::GetItemById(wornId)};

    std::vector<Values> gains;
    for (const std::shared_ptr<Item>& item : items) {
        // The pool's lookup by id may find nothing, so null items are passed over.
        if (item)
            gains.push_back(Read<Bodykit>(*item, &Bodykit::GetParameterValue, parameters));
    }
    return GroupValues::Best(gains);
}

/// Of the crew in view, hired or not, at its top level: factors of the base value.
CrewInfo::Gains CrewGains(const CrewsVM* crews, Shop::ItemType calculateTypes)
{
    const CrewsVM::Item* current = crews ? crews->CurrentItem() : nullptr;
    // An empty result means that the crew adds nothing: the type wasn't asked for, crews are off,
    // or none is in view.
    if (!HasAnyFlag(calculateTypes, Shop::ItemType::Crew) || !CrewsManager::IsActive() || !current)
        return {};
    return current->Info->FinalGains(current->Info->CurrentCrewUpgradesMaxLevel());
}

} // namespace

GroupValues HangarController::MeasureGroup(const std::vector<std::shared_ptr<UserVehicle>>& units,
                                           Shop::ItemType types) const
{
    const Parameters parameters = calculator->Parameters();
    GroupValues group;
    for (const std::shared_ptr<UserVehicle>& unit : units) {
        const std::shared_ptr<VehicleInfo>& info = unit->Info();
        // Each list is filled just for its own flag, so without Vehicle the base list stays empty,
        // and without Module the upgraded one does.
        if (HasAnyFlag(types, Shop::ItemType::Vehicle))
            group.base.push_back(Read(*info, &VehicleInfo::GetBaseParameterValue, parameters));
        if (HasAnyFlag(types, Shop::ItemType::Module)) {
            // The full upgrades go on a new unit made from the same info, so the player's own unit
            // keeps its modules.
            const std::shared_ptr<UserVehicle> upgraded = userVehicleFactory->Create(info);
            upgraded->SetUp(unit->HangarVehicle(), VehicleUpgrades::GetFullModuleUpgrades(*info));
            upgraded->LeaveClock();
            group.fullyUpgraded.push_back(Read(*upgraded, &UserVehicle::GetParameterValue, parameters));
        }
    }
    return group;
}

// Gains are fractions of the base, not of the running total, so they add up and don't compound.
// With a base of 100 and a measured total of 130, a pattern gain of 0.05 adds 5 and a crew factor
// of 1.1 adds 10, which makes 145.
void HangarController::RecalcMaxStats(Shop::ItemType calculateTypes, Shop::ItemType targetType)
{
    // May be null if the installed vehicle has no upgrades record; the worn ids then count as 0.
    const std::shared_ptr<VehicleUpgrades> installed = profile->vehicleUpgrades.GetOr(profile->InstalledVehicle());
    Values patternGains, decalGains;
    if (HasAnyFlag(calculateTypes, Shop::ItemType::Pattern)) {
        patternGains = BodykitGains<Pattern>(targetType == Shop::ItemType::Pattern,
                                             installed ? installed->CamouflageId() : 0, calculator->Parameters());
    }
    if (HasAnyFlag(calculateTypes, Shop::ItemType::Decal)) {
        decalGains = BodykitGains<Decal>(targetType == Shop::ItemType::Decal, installed ? installed->DecalId() : 0,
                                         calculator->Parameters());
    }

    const CrewInfo::Gains crewGains = CrewGains(ActiveCrewsVM(crewsVM), calculateTypes);
    // Emptied first, so that a group no longer in the shop leaves no old figures behind.
    maxima = {};
    for (const auto& [group, units] : UnitsInShop()) {
        const GroupValues measured = MeasureGroup(units, calculateTypes);
        Values base = GroupValues::Best(measured.base);
        Values total = measured.Total();
        for (const auto& [parameter, gain] : patternGains)
            total[parameter] += gain * base[parameter];
        // A weapon's magazine gain is a number of rounds.
        for (const auto& [parameter, gain] : decalGains)
            total[parameter] += parameter == UnitParameter::Magazine ? gain : gain * base[parameter];
        for (const auto& [parameter, gain] : crewGains) {
            // Crew gains are factors, so 1 changes nothing. Without this check a factor of 0 would
            // take the whole base away.
            if (gain > 0)
                total[parameter] += base[parameter] * (gain - 1);
        }
        maxima.Store(group, total);
    }
}

// Bodykit gains are not part of this form: it adds up units, modules and crew, and the target type
// is ignored.
Task<> HangarController::RecalcMaxStatsAsync_Optimized(Shop::ItemType calculateTypes, Shop::ItemType)
{
    try {
        const UnitsByGroup groups = UnitsInShop();
        // From here until the worker is done, code that runs between the frames finds the tables
        // empty. They also stay so if an exception ends the work.
        maxima = {};

        // The calculator is the main thread's, so the worker only gets the figures.
        std::map<int, GroupValues> measured;
        for (const auto& [group, units] : groups) {
            // Groups 4, 5, 6 and 10 give a rest before 5 and before 10. The map is sorted, so the
            // rests come in the order of the numbers.
            if (group % GROUPS_PER_FRAME == 0)
                co_await NextFrame();
            measured[group] = MeasureGroup(units, calculateTypes);
        }
        const CrewInfo::Gains crewGains = CrewGains(ActiveCrewsVM(crewsVM), calculateTypes);
        // The figures are captured by value, so the worker shares no data with this controller;
        // its result is assigned after the await.
        maxima = co_await OnWorker([measured, crewGains] {
            ParameterMaxima tables;
            for (const auto& [group, values] : measured) {
                Values base = GroupValues::Best(values.base);
                Values total = values.Total();
                for (const auto& [parameter, gain] : crewGains)
                    total[parameter] += gain > 0 ? base[parameter] * (gain - 1) : 0;
                tables.Store(group, total);
            }
            return tables;
        });
    } catch (const std::exception& error) {
        Log::Error(fmt::format("RecalcMaxStats error: {}", error.what()));
    }
}

void HangarController::FillParameterDelta(const Ref<DeltaProgressBar>& bar, float max, float prim, float sec,
                                          bool isInverse)
{
    // A hidden bar keeps its old figures, so it has to be filled again once it is shown.
    if (!bar || !bar->Object().IsActiveSelf())
        return;
    bar->maxValue = max;
    bar->primaryValue = prim;
    bar->secondaryValue = sec;
    bar->isInverse = isInverse;
    // Last, because it works from the four fields set above.
    bar->Calculate();
}

void HangarController::ShowUserInfo()
{
    // The strip goes first, then the two counters write into its labels.
    strip.Show(*profile);
    gold.Show(strip.lblGold, profile->Gold());
    silver.Show(strip.lblSilver, profile->Silver());
}
