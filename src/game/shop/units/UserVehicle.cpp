/*
 * Joins a catalogue unit to its upgrade record, and keeps the record and the model on the stand in
 * step. `SetUp` must come first, since nearly everything else reads the record; its hangar form
 * also stores the model and puts watches on the hangar's timer. On a tick these deliver a finished
 * module, or take away an expired pattern or decal, publish that, and dress the model again. The
 * parameters are worked out in `SetUp` alone, so later changes to the record do not show in them.
 */
#include "game/shop/units/UserVehicle.h"

#include "engine/base/Numbers.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/customisation/bodykits/Decal.h"
#include "game/customisation/bodykits/Pattern.h"
#include "game/customisation/model/BodykitController.h"
#include "game/customisation/upgrades/ModuleShop.h"
#include "game/customisation/upgrades/TankModuleInfos.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/models/HangarVehicle.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopItemPool.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/ui/pages/GUIPager.h"
#include "game/units/parameters/UnitParameterCalculator.h"

#include <algorithm>
#include <limits>

namespace {

/// The item whose expiry a watch looks at: the one in use, or the first if that is not owned.
int WatchedId(const std::vector<PurchasedPattern>& owned, int idInUse)
{
    // With 4 and 7 owned, 7 in use gives 7, while 9 in use gives 4. The list must not be empty,
    // because `front` needs an element.
    return std::ranges::find(owned, idInUse, &PurchasedPattern::id) != owned.end() ? idInUse : owned.front().id;
}

} // namespace

UserVehicle::UserVehicle(std::shared_ptr<VehicleInfo> info, Ref<IMessageBrokerGlobal> broker,
                         Ref<UnitParameterCalculator> calculator)
    : info(std::move(info)), broker(broker), calculator(calculator)
{
}

std::shared_ptr<UserVehicle> UserVehicle::SetUp(std::shared_ptr<VehicleUpgrades> record)
{
    upgrades = record ? std::move(record) : std::make_shared<VehicleUpgrades>(*info);
    parameters = calculator->NewCalculation()
                     .FillBaseParameters(*info)
                     .FillModuleGains(*info, *upgrades)
                     .FillPatternGains(upgrades->CamouflageId())
                     .FillDecalGains(upgrades->DecalId())
                     .Calculate();
    // Works only if a `shared_ptr` already owns this object; otherwise it throws.
    return shared_from_this();
}

std::shared_ptr<UserVehicle> UserVehicle::SetUp(const Ref<::HangarVehicle>& slot,
                                                std::shared_ptr<VehicleUpgrades> record)
{
    hangarVehicle = slot;
    bodykitController = slot->Object().Get<::BodykitController>();
    SetUp(std::move(record));
    // Handles a pattern that ran out before this unit was set up, without waiting for a tick. It
    // needs both the record and the model's controller, so it comes after them.
    TakeAwayExpiredPattern();

    if (upgrades->awaitedModule != ModuleType::None)
        StartModuleWatch();
    // Asked after the expiry above: if that took the last pattern, there is nothing left to watch.
    if (!upgrades->OwnedCamouflages().empty())
        HangarController::OnTimerTick += BIND(WatchPatterns);
    if (!upgrades->OwnedDecals().empty())
        HangarController::OnTimerTick += BIND(WatchDecals);
    return shared_from_this();
}

int UserVehicle::GetModuleLevel(ModuleType type) const
{
    return upgrades->GetModuleLevel(type);
}

void UserVehicle::StartModuleWatch()
{
    // Taking the watch off first keeps it on the clock once, however often this is called.
    StopModuleWatch();
    HangarController::OnTimerTick += BIND(WatchModule);
}

void UserVehicle::StopModuleWatch()
{
    HangarController::OnTimerTick -= BIND(WatchModule);
}

void UserVehicle::LeaveClock()
{
    // The timer would otherwise go on calling a unit that has been replaced.
    StopModuleWatch();
    HangarController::OnTimerTick -= BIND(WatchPatterns);
    HangarController::OnTimerTick -= BIND(WatchDecals);
}

void UserVehicle::WatchModule(double timeStamp)
{
    if (timeStamp >= upgrades->moduleReadyTime)
        ReceiveModule();
}

void UserVehicle::ReceiveModule()
{
    // Clears the awaited module before anything else, so a second call finds None and cannot raise
    // the level twice. A module at level 2 goes to 3 once.
    const ModuleType type = std::exchange(upgrades->awaitedModule, ModuleType::None);
    if (type == ModuleType::None)
        return;

    upgrades->SetModuleLevel(type, upgrades->GetModuleLevel(type) + 1);
    // No time stamp reaches this value, so the delivery cannot come due again.
    upgrades->moduleReadyTime = std::numeric_limits<float>::max();
    StopModuleWatch();
    if (const Ref<ModuleShop> armory = ModuleShop::Instance())
        armory->ModuleReceived(shared_from_this(), type);
}

void UserVehicle::WatchPatterns(double)
{
    // No return is needed here, as the call below does nothing for an empty list.
    if (upgrades->OwnedCamouflages().empty())
        HangarController::OnTimerTick -= BIND(WatchPatterns);
    TakeAwayExpiredPattern();
}

void UserVehicle::TakeAwayExpiredPattern()
{
    auto& owned = upgrades->OwnedCamouflages();
    if (owned.empty())
        return;

    const int watchedId = WatchedId(owned, upgrades->CamouflageId());
    int nextId = 0;
    if (!PurchasedPatternExtension::TryToTakeAwayById(owned, watchedId, nextId))
        return;

    broker->Publish(PatternExpiredMessage{watchedId});
    upgrades->SetCamouflageId(nextId);
    // While the pattern shop is open, the record changes but the model keeps what it is wearing.
    if (GUIPager::ActivePageName() != "PatternShop")
        TryOnCamouflage(ShopItemPool<Pattern>::GetItemById(nextId));
}

void UserVehicle::WatchDecals(double)
{
    auto& owned = upgrades->OwnedDecals();
    if (owned.empty()) {
        HangarController::OnTimerTick -= BIND(WatchDecals);
        return;
    }

    const int watchedId = WatchedId(owned, upgrades->DecalId());
    int nextId = 0;
    if (!PurchasedDecalExtension::TryToTakeAwayById(owned, watchedId, nextId))
        return;

    broker->Publish(DecalExpiredMessage{info->id, watchedId});
    upgrades->SetDecalId(nextId);

    // The hangar has one weapon on show, and it is that of the unit on the stand.
    const bool isInView = Shop::VehicleInView && *Shop::VehicleInView == *this;
    if (isInView && GUIPager::ActivePageName() != "DecalShop")
        TryOnDecal(ShopItemPool<Decal>::GetItemById(upgrades->DecalId()));
}

void UserVehicle::EndCamouflageTrialWith(const std::shared_ptr<Pattern>& pattern)
{
    // A unit set up from a record alone, as for a bot, has no model to dress.
    if (!bodykitController)
        return;
    if (pattern)
        bodykitController->DrawCamouflage(pattern, info->id);
    else
        bodykitController->ResetCamouflageTexture();
}

void UserVehicle::TryOnDecal(int decalId)
{
    if (bodykitController)
        bodykitController->DrawDecal(decalId, hangarVehicle);
}

void UserVehicle::EndDecalTrialWith(const std::shared_ptr<Decal>& decal)
{
    if (!bodykitController)
        return;
    if (decal)
        bodykitController->DrawDecal(decal);
    else
        bodykitController->ResetDecal();
}

void UserVehicle::SetItemCell(const Ref<::HangarVehicle>&)
{
    // Uses the model stored by `SetUp`, not the argument. With no patterns owned, the model's
    // camouflage is left alone, and likewise for decals.
    if (!upgrades->OwnedCamouflages().empty())
        TryOnCamouflage(ShopItemPool<Pattern>::GetItemById(upgrades->CamouflageId()));
    if (!upgrades->OwnedDecals().empty())
        TryOnDecal(upgrades->DecalId());
}

void UserVehicle::PurschaseDecalById(int decalId)
{
    // An id that the pool does not know is ignored.
    if (const auto decal = ShopItemPool<Decal>::GetItemById(decalId))
        upgrades->PurchaseDecal(*decal);
}

void UserVehicle::ApplyBodykitEffect(UnitParameters& table, const Bodykit* bodykit) const
{
    if (!bodykit)
        return;

    using enum UnitParameter;
    // These gains are fractions of the unit's base value, not of the table's current one, so
    // several effects add up without compounding. A gain of 0.1 on a base of 200 adds 20.
    for (const UnitParameter key : {Damage, RocketDamage, Armor, Speed, RoF, IRCMRoF, ReloadTime})
        table.At(key) += bodykit->GetParameterValue(key) * info->GetBaseParameterValue(key);
    // The magazine's gain is a plain amount, not a fraction.
    table.At(Magazine) += bodykit->magazineGain;
}

void UserVehicle::ApplyModule(UnitParameters& table, ModuleType type, int level, bool add) const
{
    const auto module = TankModules::Of(type);
    if (level < 1 || !module)
        return;

    // Levels count from 1 and the list from 0, so level 3 reads entry 2. Only that level's gains
    // are applied, not those of the levels below.
    const ModuleUpgrade& step = ItemAt(info->UpgradesOf(type), level - 1);
    // With `add` false the same gains are subtracted, which undoes an earlier call for that level.
    const float sign = add ? 1 : -1;
    if (module->primaryParameter != UnitParameter::None)
        table.At(module->primaryParameter) += sign * step.primaryGain;
    if (module->secondaryParameter != UnitParameter::None)
        table.At(module->secondaryParameter) += sign * step.secondaryGain;
}

bool UserVehicle::operator==(const UserVehicle& other) const
{
    // Compares the catalogue id alone, so a replaced object equals its successor whatever their
    // upgrades are.
    return info->id == other.info->id;
}
