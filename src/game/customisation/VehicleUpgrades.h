#pragma once

#include "engine/value/Value.h"
#include "game/customisation/upgrades/PurchasedPattern.h"
#include "game/shop/catalogue/ModuleType.h"

#include <memory>
#include <optional>
#include <vector>

class Decal;
class VehicleInfo;

/// What the player has done with one unit that he owns. The profile, the hangar and the battle share one record, so it
/// is held by `shared_ptr` and never copied.
class VehicleUpgrades {
public:
    using Levels = engine::OrderedMap<ModuleType, int>;

    static constexpr int NO_CREW = -1;
    static constexpr int NO_CAMOUFLAGE = 0;
    static constexpr int DEFAULT_DECAL = 1; ///< The weapon that every soldier carries.

    /// Without `levels`, every module is at 0.
    VehicleUpgrades(int vehicleId, int battlesCount, std::optional<Levels> levels = {},
                    ModuleType awaitedModule = ModuleType::None, double moduleReadyTime = 0, int camouflageId = 0,
                    int decalId = 0);
    /// The record of a unit that is not owned.
    explicit VehicleUpgrades(const VehicleInfo& unit);
    VehicleUpgrades(const VehicleUpgrades&) = delete;
    VehicleUpgrades& operator=(const VehicleUpgrades&) = delete;
    virtual ~VehicleUpgrades() = default;

    /// One record of the profile's "Tanks". Whatever is missing or unreadable takes its default.
    static std::shared_ptr<VehicleUpgrades> FromDictionary(const engine::Value& dictionary);
    static std::optional<Levels> ParseModules(const engine::Value& dictionary);
    engine::Value ToDictionary() const;

    /// A record with every module of the unit at its top level.
    static std::shared_ptr<VehicleUpgrades> GetFullModuleUpgrades(const VehicleInfo& unit);

    const Levels& ModuleLevels() const { return moduleLevels; }
    int GetModuleLevel(ModuleType type) const { return type == ModuleType::None ? 0 : moduleLevels.GetOr(type); }
    void SetModuleLevel(ModuleType type, int level) { moduleLevels.Set(type, level); }

    /// The chosen item if the unit owns it; otherwise `NO_CAMOUFLAGE` and `DEFAULT_DECAL`.
    virtual int CamouflageId() const;
    virtual int DecalId() const;
    void SetCamouflageId(int id) { camouflageId = id; }
    void SetDecalId(int id) { decalId = id; }

    std::vector<PurchasedPattern>& OwnedCamouflages() { return ownedCamouflages; }
    std::vector<PurchasedDecal>& OwnedDecals() { return ownedDecals; }
    const std::vector<PurchasedPattern>& OwnedCamouflages() const { return ownedCamouflages; }
    const std::vector<PurchasedDecal>& OwnedDecals() const { return ownedDecals; }
    bool IsCamoOrDecalInPossession(int id) const;
    void PurchaseDecal(const Decal& decal);

    int CrewID() const { return crewId; }
    void SetCrewID(int id) { crewId = id; }

    int vehicleId;
    int battlesCount;
    ModuleType awaitedModule; ///< `None` unless a delivery is under way.
    double moduleReadyTime;   ///< As `GameData::CurrentTimeStamp` counts.
    int camouflageId;
    int decalId;

private:
    std::vector<PurchasedPattern> ownedCamouflages;
    std::vector<PurchasedDecal> ownedDecals;
    Levels moduleLevels;
    int crewId = NO_CREW;
};

/// A bot wears whatever it is given, without owning it.
class BotVehicleUpgrades : public VehicleUpgrades {
public:
    using VehicleUpgrades::VehicleUpgrades;

    int CamouflageId() const override { return camouflageId; }
    int DecalId() const override { return decalId; }
};
