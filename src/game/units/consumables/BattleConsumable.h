#pragma once

#include "game/Engine.h"

#include <memory>
#include <string>
#include <string_view>

class ConsumableInfo;
class VehicleController;

/// A consumable that the own unit carries in this battle, with the wait until its next use.
class BattleConsumable {
public:
    static constexpr const char* GRENADE = "Grenade";
    static constexpr int GRENADE_THROW = 0;
    static constexpr int DEVICE_THROW = 2;

    BattleConsumable(VehicleController& owner, std::shared_ptr<ConsumableInfo> consumableInfo);

    static bool IsDronOrTurret(std::string_view name);

    /// The stock, which the battle's controller keeps.
    int Amount() const;
    void SetAmount(int amount);

    bool ReadyForUse() const { return Time::Now() >= readyTime; }
    float ReloadProgress() const;
    bool CanBeUsed(const Ref<VehicleController>& user) const;

    /// False if nothing was spent.
    bool Use();
    void ApplyEffects();
    void RespawnCooldown();

    const std::shared_ptr<ConsumableInfo> consumableInfo;
    const int id;
    const std::string name;
    const std::string templateName;

private:
    bool WouldHealInVain() const;
    void ReportUse() const;
    /// Throws the grenade or device, or lays what its template names.
    void PutIntoBattle();

    Ref<VehicleController> owner;
    float readyTime;
    bool firstReload = true; ///< The present wait is the first delay.
};
