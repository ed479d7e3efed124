#pragma once

#include "engine/value/Value.h"
#include "game/Engine.h"

#include <functional>
#include <map>
#include <vector>

/// Hands the records of the vehicles document to the catalogue objects that they describe.
namespace HelpTools {

/// Who takes the record of each id.
class RecordTakers {
public:
    using Taker = std::function<void(const Value& record)>;

    /// Throws if the id is taken.
    void Add(int id, Taker taker);

    /// By the id in a name such as "12_camo" or "camo_12".
    void AddByName(const SceneObject& object, Taker taker);

    void ImportVehicles(const Value& data, std::string_view key) const;
    void ImportBodykits(const Value& data, std::string_view key) const;

private:
    void Deal(const ValueList& records, std::string_view kind) const;

    std::map<int, Taker> takers;
};

/// Throws if the document has no record under the key.
Value FirstRecord(const Value& data, std::string_view key);

/// For `HangarVehicle`s.
template <class Vehicle>
void ImportComponentsVehicleInfo(const std::vector<Ref<Vehicle>>& vehicles, const Value& data, std::string_view key)
{
    RecordTakers takers;
    for (const Ref<Vehicle>& vehicle : vehicles)
        takers.Add(vehicle->IdFromObjectName(),
                   [&](const Value& record) { vehicle->Info()->LoadFromDictionary(record); });
    takers.ImportVehicles(data, key);
}

template <class Vehicle>
Task<> ImportComponentsVehicleInfo_Async(std::vector<Ref<Vehicle>> vehicles, Value data, std::string key)
{
    ImportComponentsVehicleInfo(vehicles, data, key);
    co_return;
}

/// For `BodykitInEditor` and its kinds.
template <class Bodykit>
void ImportComponentsBodykitInEditor(const std::vector<Ref<Bodykit>>& bodykits, const Value& data, std::string_view key)
{
    Logger::Info("ImportComponentsBodykitInEditor");
    RecordTakers takers;
    for (const Ref<Bodykit>& bodykit : bodykits)
        takers.AddByName(bodykit->Object(), [&](const Value& record) { bodykit->LoadFromDictionary(record); });
    takers.ImportBodykits(data, key);
}

/// For `TankModuleInfos`.
template <class Modules>
void ImportComponentsModuleInfos(Modules& modules, const Value& data, std::string_view key)
{
    modules.LoadFromDictionary(FirstRecord(data, key));
}

} // namespace HelpTools
