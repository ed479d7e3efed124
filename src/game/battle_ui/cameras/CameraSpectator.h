#pragma once

#include "game/Engine.h"

#include <vector>

class BattleCamera;
class VehicleController;

/// Lets a dead player tap his way through the living, and shows each of them about equally often.
class CameraSpectator : public Tracked {
public:
    using Units = std::vector<Ref<VehicleController>>;

    explicit CameraSpectator(BattleCamera& camera);

    /// The camera's late step calls it.
    void WatchForTap();
    /// This frame's tap was meant for a button.
    void AnyButtonPressed() { uiButtonPressed = true; }

    /// Whether the unit in view is worth showing. If not, the camera is sent on to another.
    bool KeepsUnitInView();
    /// Names the unit in view in the statistics table.
    void AnnounceUnitInView() const;
    /// There must be a candidate.
    Ref<VehicleController> GiveMeNextVehicle(const Units& candidates);

private:
    struct VehicleUseCount {
        Ref<VehicleController> controller;
        int usedCount = 0;
    };

    static void RecordMouseAndTouch();
    void ForceSwitchToAnotherVehicle();
    void ForgetUseCounts() { vehUseCount.clear(); }

    BattleCamera& camera;
    bool uiButtonPressed = false;
    std::vector<VehicleUseCount> vehUseCount;
    Units currentVehicles;
    int currentMin = 1;
};
