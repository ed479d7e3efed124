/*
 * Turns the "Crews" part of a profile into records by key, looks those records up for the unit in
 * use, and posts the purchases. Initialize must run before a profile is read, because ProfileProxy
 * reaches the catalogue through the owner set there. Each reading also feeds a hash of the
 * records, by which listeners can tell whether anything changed. The CrewsExtensions functions
 * build the same keys from catalogue crews, so both sides meet in TryGetUpgrade.
 */
#include "game/customisation/crews/CrewsManager.h"

#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "engine/inject/InstallerList.h"
#include "game/core/logging/Log.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/customisation/crews/CrewInfo.h"
#include "game/customisation/crews/CrewsGroup.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/shop/ShopItemPool.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/startup/GameData.h"
#include "game/startup/options/GameDataContainer.h"

#include <cmath>

namespace {

constexpr float TICK_SECONDS = 1;

int UnitInUse()
{
    return ProfileInfo::Instance()->InstalledVehicle();
}

} // namespace

// The state of a part of the profile.

void CrewsManager::State::Combine(int value)
{
    // Values are only compared within one run, so any good mixing does.
    running ^= static_cast<std::uint32_t>(value) + 0x9e3779b9u + (running << 6) + (running >> 2);
    // Set apart from `running`, so that a hash which happens to come out as 0 is still known to
    // come from added values.
    isRunning = true;
}

// The order counts: each step mixes in the hash so far, so the same numbers added in another order
// generally give another result.
void CrewsManager::State::Add(int first, int second)
{
    Combine(first);
    Combine(second);
}

void CrewsManager::State::Add(int first, int second, int third, int fourth)
{
    Add(first, second);
    Add(third, fourth);
}

// A reading without a single Add counts as 0. Going from some crews to none is therefore a change,
// while two empty readings in a row are not.
void CrewsManager::State::Apply()
{
    previous = current;
    current = isRunning ? running : 0;
    running = 0;
    isRunning = false;
}

// Stores the value itself, unmixed, and leaves a running hash alone. Set(5) after Set(5) makes
// both sides 5, so IsChanged is false.
void CrewsManager::State::Set(int value)
{
    previous = current;
    current = static_cast<std::uint32_t>(value);
}

// The profile.

const CrewUpgradesMap* CrewsManager::ProfileProxy::CrewUpgrades() const
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    if (!profile)
        return nullptr;
    const std::optional<CrewUpgradesMap>& upgrades = profile->crewUpgrades;
    // Points into the profile's own map, so it must not be kept past a replacement of that map.
    // Null means not read yet; a player without crews gives an empty map instead.
    return upgrades ? &*upgrades : nullptr;
}

std::shared_ptr<CrewUpgrades> CrewsManager::ProfileProxy::TryGetUpgrade(const CrewKey& key) const
{
    const CrewUpgradesMap* records = CrewUpgrades();
    return records ? records->GetOr(key) : nullptr;
}

// Unlike CrewUpgrades, this needs a profile to exist already.
int CrewsManager::ProfileProxy::InstalledCrewID() const
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    const std::shared_ptr<VehicleUpgrades> unit = profile->vehicleUpgrades.GetOr(profile->InstalledVehicle());
    return unit ? unit->CrewID() : CrewKey::EMPTY_ID;
}

// Goes through the catalogue, since only the catalogue entry tells whether the key carries a unit.
// An installed id that the catalogue lacks gives the empty key.
CrewKey CrewsManager::ProfileProxy::InstalledCrewKey() const
{
    const std::shared_ptr<CrewsGroup> crews = owner ? owner->Data() : nullptr;
    return CrewsExtensions::GetCrewKey(crews ? crews->Item(InstalledCrewID()).get() : nullptr);
}

CrewUpgradesMap CrewsManager::ProfileProxy::GetCrewUpgradesDictFromJson(const Value& document)
{
    const std::shared_ptr<CrewsGroup> crews = owner ? owner->Data() : nullptr;
    const Value& section = document["Crews"];
    std::vector<Value> records;
    if (crews && crews->IsNewFunctionalityEnabled() && section.IsList()) {
        for (const Value& record : section.Items())
            records.push_back(record);
    } else if (crews && !crews->IsNewFunctionalityEnabled() && section.IsDictionary()) {
        for (const auto& [name, record] : section.Entries())
            records.push_back(record);
    } else {
        // Also reached when there is no catalogue to name the layout. It throws before the first
        // Add, so CrewsState still describes the last good reading.
        throw ValueError(fmt::format("\"Crews\" is not in the layout that the options name: {}", section.ToString()));
    }

    CrewUpgradesMap read;
    for (const Value& record : records) {
        const std::shared_ptr<::CrewUpgrades> upgrades = CrewUpgrades::FromDictionary(record, crews);
        if (!upgrades)
            continue;
        // Two records of one key are a fault of the server's; the first one stands.
        if (read.TryAdd(upgrades->Key, upgrades))
            CrewsState.Add(upgrades->UnitId, upgrades->CrewId, upgrades->Level, upgrades->AwaitedLevel);
    }
    CrewsState.Apply();
    return read;
}

// The requests.

int CrewsManager::RequestsProxy::GetValidUnitId(int unitId)
{
    // The key of a crew for all units has no unit in it, only the negative EMPTY_ID. Here it
    // becomes the unit in use, so callers can pass such a key on unchanged. Zero counts as a real
    // id.
    return unitId >= 0 ? unitId : UnitInUse();
}

void CrewsManager::RequestsProxy::Send(const char* route, int unitId, int crewId, Completion completion) const
{
    const WebForm form = WebForm().Add(FIELD_UNIT, GetValidUnitId(unitId)).Add(FIELD_CREW, crewId);
    Http::SendForResult(route, form, {completion.Receiver(), [completion](bool success, const Http::Response&) {
                                          completion(success);
                                      }});
}

void CrewsManager::RequestsProxy::Buy(int unitId, int crewId, Completion completion) const
{
    Send(ROUTE_BUY, unitId, crewId, std::move(completion));
}

void CrewsManager::RequestsProxy::Install(int unitId, int crewId, Completion completion) const
{
    Send(ROUTE_INSTALL, unitId, crewId, std::move(completion));
}

// Builds its request apart from Send because its completion also wants the answer.
// `selectedCrewId` is not sent; it is only handed back to the caller.
void CrewsManager::RequestsProxy::LevelUp(int unitId, int crewId, int selectedCrewId,
                                          LevelUpCompletion completion) const
{
    const WebForm form = WebForm().Add(FIELD_UNIT, GetValidUnitId(unitId)).Add(FIELD_CREW, crewId);
    Http::SendForResult(
        ROUTE_LEVEL_UP, form,
        {completion.Receiver(), [completion, selectedCrewId](bool success, const Http::Response& answer) {
             completion(answer, success, selectedCrewId);
         }});
}

void CrewsManager::RequestsProxy::DeliverLevelUp(int unitId, int crewId, Completion completion) const
{
    Send(ROUTE_SPEEDUP, unitId, crewId, std::move(completion));
}

// The service.

void CrewsManager::Construct(Ref<GameDataContainer> container)
{
    options = container;
}

void CrewsManager::Initialize()
{
    instance = this;
    Profile.owner = this;
    clock = Streams::Interval(TICK_SECONDS).Subscribe(BIND(OnTick));
}

void CrewsManager::Dispose()
{
    instance = nullptr;
    clock.Dispose();
}

bool CrewsManager::IsActive()
{
    return instance && instance->IsEnabled();
}

bool CrewsManager::IsEnabled() const
{
    const std::shared_ptr<CrewsGroup> crews = Data();
    return crews && crews->IsEnabled();
}

std::shared_ptr<CrewsGroup> CrewsManager::Data() const
{
    return options ? options->Crews : nullptr;
}

double CrewsManager::CurrentTimeStamp()
{
    return GameData::CurrentTimeStamp();
}

void CrewsManager::OnTick(const std::int64_t&)
{
    if (TickEvent.HasHandlers())
        TickEvent(CurrentTimeStamp());
}

/// Binds the crews service for the whole run.
class CrewsInstaller : public SettingsInstaller {
public:
    void Install(Container& container) override { container.Bind<CrewsManager>().WithSteps(); }
};

REGISTER_ASSET(CrewsInstaller);

// The catalogue's crews for the unit in use.

namespace CrewsExtensions {

// With unit 12 in use, crew 7 gets {12, 7}, but {EMPTY_ID, 7} if it is for all units. The result
// therefore changes with the unit in use and should not be kept across a switch of units.
CrewKey GetCrewKey(const CrewInfo* crew)
{
    if (!crew)
        return CrewKey::Empty();
    return {crew->IsForAllUnits() ? CrewKey::EMPTY_ID : UnitInUse(), crew->Id()};
}

bool IsForInstalledUnit(const CrewInfo& crew)
{
    // An empty target list means no restriction, not that no unit fits.
    return crew.IsForAllUnits() || crew.TargetIds().empty() ||
           std::ranges::find(crew.TargetIds(), UnitInUse()) != crew.TargetIds().end();
}

bool IsPurchased(const CrewInfo& crew)
{
    const Ref<CrewsManager> crews = CrewsManager::Instance();
    const std::shared_ptr<CrewUpgrades> record = crews ? crews->Profile.TryGetUpgrade(GetCrewKey(&crew)) : nullptr;
    // A temporary crew whose service has ended may still have a record, but counts as not
    // purchased.
    return record && !record->IsServiceTimeOver();
}

namespace {

int GroupOfUnitInUse()
{
    const std::shared_ptr<VehicleInfo> unit = ShopItemPool<VehicleInfo>::GetItemById(UnitInUse());
    // An unknown unit falls back to group 0.
    return unit ? unit->vehicleGroup : 0;
}

} // namespace

std::optional<Price> GetActualPrice(const CrewInfo& crew)
{
    return crew.GetActualPrice(GroupOfUnitInUse());
}

std::optional<Price> GetActualDiscountPrice(const CrewInfo& crew)
{
    return crew.GetActualDiscountPrice(GroupOfUnitInUse());
}

// The full service time that the catalogue promises, not what is left of it as in the record's
// method of the same name: 24 hours give 86400.
std::int64_t GetSecondsServiceTime(const CrewInfo& crew)
{
    return static_cast<std::int64_t>(crew.LifetimeHours() * 3600);
}

std::vector<std::shared_ptr<CrewInfo>> GetOffers(const CrewsGroup& crews)
{
    std::vector<std::shared_ptr<CrewInfo>> offers;
    for (const std::shared_ptr<CrewInfo>& crew : crews.GetInfos()) {
        if (crew->HasActiveDiscount() && !crew->IsHidden() && !crew->IsComingSoon() && !crew->IsSpecial())
            offers.push_back(crew);
    }
    return offers;
}

} // namespace CrewsExtensions
