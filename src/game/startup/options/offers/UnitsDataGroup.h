#pragma once

#include "engine/base/OrderedMap.h"
#include "game/startup/options/SectionGroup.h"

#include <memory>
#include <vector>

struct ConsumableInfoCommon;
struct ConsumableKitInfoCommon;
struct DecalDataCommon;
struct DecorationsDataCommon;
struct NonConsumableInfoCommon;
struct PatternDataCommon;
struct UnitInfoCommon;
struct UnitModuleInfos;

/// The server's catalogue: units, their modules and looks, and what they take into battle.
class UnitsDataGroup : public SectionGroupOf<UnitsDataGroup> {
public:
    UnitsDataGroup() : SectionGroupOf("TanksData", Need::Required) {}

    template <class Record>
    using List = std::vector<std::shared_ptr<const Record>>;
    template <class Record>
    using ById = OrderedMap<int, std::shared_ptr<const Record>>;

    ById<UnitInfoCommon> UnitInfos;
    ById<ConsumableInfoCommon> ConsumableInfos;
    ById<NonConsumableInfoCommon> NonConsumableInfos;
    ById<ConsumableKitInfoCommon> ConsumableKitInfos;
    ById<DecorationsDataCommon> DecorationsInfos;
    std::shared_ptr<const ::UnitModuleInfos> UnitModuleInfos; ///< None without a complete table.
    List<PatternDataCommon> Patterns;
    List<DecalDataCommon> Decals;

private:
    void Read(const JsonPrefs& section) override;
};
