#pragma once

#include "engine/inject/Container.h"
#include "game/Engine.h"
#include "game/shop/catalogue/ModuleType.h"
#include "game/units/parameters/UnitParameters.h"

#include <memory>

class Bodykit;
class BodykitController;
class Decal;
class HangarVehicle;
class IMessageBrokerGlobal;
class Pattern;
class UnitParameterCalculator;
class VehicleInfo;
class VehicleUpgrades;

/// A unit of the catalogue with what the player, or a bot, has done to it, and the parameters that result. In the
/// hangar it also dresses the unit's model, and watches the clock for its delivery and the end of its rents.
///
/// Each answer with "Tanks" replaces these objects, so whoever keeps one across a request shares it.
class UserVehicle : public Tracked, public std::enable_shared_from_this<UserVehicle> {
public:
    struct Factory : FactoryOf<UserVehicle, std::shared_ptr<VehicleInfo>> {};

    UserVehicle(std::shared_ptr<VehicleInfo> info, Ref<IMessageBrokerGlobal> broker,
                Ref<UnitParameterCalculator> calculator);

    /// For a bot. Without a record, the unit gets one that owns nothing.
    std::shared_ptr<UserVehicle> SetUp(std::shared_ptr<VehicleUpgrades> record);
    /// For the hangar: it also joins the hangar's clock. Throws without a slot.
    std::shared_ptr<UserVehicle> SetUp(const Ref<::HangarVehicle>& slot, std::shared_ptr<VehicleUpgrades> record);

    const std::shared_ptr<VehicleInfo>& Info() const { return info; }
    const std::shared_ptr<VehicleUpgrades>& Upgrades() const { return upgrades; }
    Ref<::HangarVehicle> HangarVehicle() const { return hangarVehicle; }
    Ref<::BodykitController> BodykitController() const { return bodykitController; }

    /// Without the crew. Throws for a parameter that the calculator does not know.
    float GetParameterValue(UnitParameter parameter) const { return parameters.At(parameter); }
    int GetModuleLevel(ModuleType type) const;

    /// Ends the delivery that is under way, if one is.
    void ReceiveModule();
    /// Puts the delivery's watch on the hangar's clock, once, or takes it off.
    void StartModuleWatch();
    void StopModuleWatch();
    /// Ends all three watches, for a unit that has been replaced.
    void LeaveClock();

    /// None takes the pattern or the weapon off the model.
    void TryOnCamouflage(const std::shared_ptr<Pattern>& pattern) { EndCamouflageTrialWith(pattern); }
    void EndCamouflageTrialWith(const std::shared_ptr<Pattern>& pattern);
    void TryOnDecal(int decalId);
    void TryOnDecal(const std::shared_ptr<Decal>& decal) { EndDecalTrialWith(decal); }
    void EndDecalTrialWith(const std::shared_ptr<Decal>& decal);
    /// Puts on the installed pattern and weapon.
    void SetItemCell(const Ref<::HangarVehicle>& slot);

    void PurschaseDecalById(int decalId);

    /// For bots. The table must have the entries that they change.
    void ApplyBodykitEffect(UnitParameters& table, const Bodykit* bodykit) const;
    void ApplyModule(UnitParameters& table, ModuleType type, int level, bool add) const;

    bool operator==(const UserVehicle& other) const;

private:
    void WatchModule(double timeStamp);
    void WatchPatterns(double timeStamp);
    void WatchDecals(double timeStamp);
    void TakeAwayExpiredPattern();

    std::shared_ptr<VehicleInfo> info;
    std::shared_ptr<VehicleUpgrades> upgrades;
    UnitParameters parameters;
    Ref<IMessageBrokerGlobal> broker;
    Ref<UnitParameterCalculator> calculator;
    Ref<::HangarVehicle> hangarVehicle;
    Ref<::BodykitController> bodykitController;
};
