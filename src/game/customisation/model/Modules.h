#pragma once

#include "game/customisation/model/Module.h"

#include <vector>

class IMessageBrokerGlobal;
class VehicleController;
struct EventInfo_I;
struct HangarUnitGeometryLoadedMessage;
struct PageChangedMessage;
struct UnitSelectedMessage;

namespace engine {
class ClipPlayer;
}

/// Shows the module parts that a unit has earned, and in the Armory highlights the one that is being browsed.
class Modules : public Component {
public:
    void Describe(Fields& field) override;
    void Construct(Ref<IMessageBrokerGlobal> globalBroker) { broker = globalBroker; }

    void OnModuleLevelChanged(ModuleType type, int level);
    void ShowModules(int unitId);

protected:
    void OnWake() override;

private:
    void OnUpdate() override;
    void OnPageChanged(const PageChangedMessage& message);
    void OnGeometryLoaded(const HangarUnitGeometryLoadedMessage& message);
    void OnUnitSelected(const UnitSelectedMessage& message);
    void OnTankJoinedBattle(const EventInfo_I& player);

    Ref<ClipPlayer> animation; ///< Its clip moves `outlineAlpha`.
    float outlineAlpha = 1;
    std::vector<Module> modules;

    Module* activeModule = nullptr; ///< One of `modules`, which never change once loaded.
    Ref<VehicleController> vehicleController;
    Ref<IMessageBrokerGlobal> broker;
};
