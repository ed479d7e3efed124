#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"

#include <vector>

class HangarVehicle;
class WeaponKit;

/// Owns the hangar's weapon models, one hidden copy of each. At most one is the current weapon, which lies in the hands
/// of the soldier on show or stands on the weapon shop's stand.
class HangarWeaponsHolder : public Component {
public:
    static Ref<HangarWeaponsHolder> Instance() { return instance; }

    bool IsReady() const { return isReady; }
    Ref<WeaponKit> CurrentWeapon() const { return currentWeapon; }

    /// Throws for an id without a model.
    Ref<WeaponKit> Weapon(int id) const { return weapons.At(id); }

    /// Gives a weapon to a soldier, as soon as the models are made. The weapon before it stays as it is.
    void SetActiveWeaponById(int id, const Ref<HangarVehicle>& vehicle);

    /// Replaces the current weapon: on the stand while its shop is open, and else in the hands.
    void SetActiveWeaponById(int id);

    void TakeWeapon();
    void ReleaseWeapon();
    void DeactivateWeapon();
    void ForceUpdateIK();

    /// On a device with little memory the models are made again for the unit shop, and let go after it.
    Task<> LoadWeaponsIfNeededAsync();
    Task<> UnloadWeaponsIfNeededAsync();

    Event<> OnInitializtionComplete;

private:
    void OnWake() override;
    void OnDestroy() override;

    Task<> WeaponInitialize_Async();
    void DestroyModels();
    void GiveWeapon(int id, const Ref<HangarVehicle>& vehicle);

    static inline Ref<HangarWeaponsHolder> instance;

    OrderedMap<int, Ref<WeaponKit>> weapons;
    Ref<WeaponKit> currentWeapon;
    bool isReady = false;
    bool isInitializing = false;
    bool isRefilling = false;
    bool weaponsLoaded = false;
};
