#pragma once

#include "engine/async/Cancellation.h"
#include "game/Engine.h"

class HangarVehicle;

/// Sees to it that exactly one soldier stands on the hangar's stand, with his weapon, however fast the unit shop
/// switches. A stray copy is an object below "Soldiers" that still has "(Clone)" in its name.
class SoldierGuard : public Tracked {
public:
    /// None without a unit in view, or if that is one of an earlier hangar.
    static Ref<HangarVehicle> ModelInView();

    /// Destroys the active stray copies among the slots at the end of the frame.
    static void CleanUpSoldierClones();
    /// Destroys the inactive ones too, and at once.
    static void CleanupAllSoldierClones();
    /// Hides the soldiers on the stand, and destroys those that are anywhere else.
    static void ClearStand();
    /// Hides all active slots but the last.
    static void KeepOneOnStand();
    /// Whether an active slot of the stand is this model, as its name says.
    static bool IsOnStand(const HangarVehicle& model);

    /// Destroys stray copies at any depth; if that leaves the stand empty, the unit in view comes back.
    Task<> CheckForClonesInSceneAndRecover();
    /// Until the soldier on the stand holds his weapon. Gives up, with an error in the log, after two seconds.
    Task<> WaitForWeaponReadyAsync(CancelToken token);
    Task<> EnsureCurrentWeaponLoadedAsync();

private:
    Task<> SmartRecoverIfNoActiveSoldier();
};
