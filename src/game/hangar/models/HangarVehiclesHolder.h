#pragma once

#include "game/Engine.h"

#include <unordered_map>
#include <vector>

class HangarVehicle;
class IMessageBrokerHangar;
struct ChangeDisplayHangarUnitsMessage;

/// The parent of the units' slots, on the object "Soldiers". The unit shop decides which of them is active.
class HangarVehiclesHolder : public Component {
public:
    static Ref<HangarVehiclesHolder> Instance() { return instance; }
    /// The object under which slots and freshly loaded copies stand, or none.
    static Ref<SceneObject> FindSoldiersRoot();

    void Construct(Ref<IMessageBrokerHangar> hangarBroker);
    void Describe(Fields& field) override;

    const std::vector<Ref<HangarVehicle>>& HangarVehicles() const { return hangarVehicles; }
    Ref<HangarVehicle> GetByIdOrDefault(int id) const;
    bool IsDisplay() const { return isDisplay; }

    /// Prepares the loader of a unit's slot, if the slot is active. The first form logs a failure.
    Task<> TryInitHangarVehicleSwitcher(int id);
    Task<> TryInitHangarVehicleSwitcher_Async(int id);
    Task<> SwitchToVehicle(int id);
    void StopAllLoading();

private:
    void OnWake() override;
    void OnStart() override;
    void OnChangeDisplay(const ChangeDisplayHangarUnitsMessage& message);

    static inline Ref<HangarVehiclesHolder> instance;

    float hideY = -1000;

    Ref<IMessageBrokerHangar> broker;
    float displayY = 0;
    bool isDisplay = true;
    std::vector<Ref<HangarVehicle>> hangarVehicles;
    std::unordered_map<int, Ref<HangarVehicle>> hangarVehiclesDict;
};
