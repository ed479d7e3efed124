#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "game/shop/pages/ShopPage.h"
#include "game/shop/units/SoldierGuard.h"
#include "game/shop/units/VehicleShopItemCell.h"

namespace Http {
class Response;
}

/// The page on which the player looks at units, buys and installs them. Its cells are built by `VehicleShopFill`, its
/// bars by `VehicleComparison`, and `SoldierGuard` keeps the stand free of stray models.
class VehicleShop : public ShopPage<VehicleShopItemCell> {
public:
    using FinishCallback = Delegate<const Http::Response&, bool>;

    static constexpr const char* PAGE_NAME = "VehicleShopWindow";

    static Ref<VehicleShop> Instance() { return instance; }

    void Describe(Fields& field) override;

    std::string GuiPageName() const override { return PAGE_NAME; }
    std::string OnToggleMethodName() const override { return "OnVehicleSelect"; }
    Shop::ItemType ComparingMode() const override { return Shop::ItemType::Vehicle | Shop::ItemType::Module; }
    ItemList ShopItems() const override;
    /// Opening the page rebuilds nothing.
    void FillPanel() override { ShopItems(); }

    /// Builds the cells as the hangar starts, and at once when the player's units have changed.
    static Task<> ForcedFillPanel_Async();
    static void ForcedFillPanel();

    // Selecting and showing.

    void OnVehicleSelect(const Ref<ToggleButton>& toggle) { SelectVehicle(toggle, nullptr, false, true); }
    void SelectVehicle(const Ref<ToggleButton>& toggle, const Ref<HangarVehicle>& model, bool immediately,
                       bool playSound);
    void SelectVehicle(int id);
    void ShowVehicle(int id, bool showPrice, bool playSound, bool onDisable);
    /// Supersedes the show in progress. With `onDisable`, the unit in view stays the one it is.
    Task<> ShowVehicleAsync(int id, bool showPrice, bool playSound, bool onDisable);
    static void ForcedShowVehicle(int id);
    static void DeactivateAllHangarVehicles();
    void DisableAllSelection();
    void EnableAllSelection();
    void FillParameters();
    void ShowVehiclePrice();

    // Buying and installing.

    void BuyVehicle(const std::shared_ptr<UserVehicle>& unit, FinishCallback finished);
    /// The unit in view, or the one with this id.
    void InstallVehicle();
    void InstallVehicle(int id);
    void GetFirstGun();

    // The weapon that the hangar puts back after the page has been left on iOS.

    static int LastWeaponId() { return lastWeaponId; }
    static bool NeedsWeaponRestore() { return needsWeaponRestore; }
    static void ResetWeaponRestore();

private:
    friend class VehicleShopFill;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void RememberWeapon();
    Task<> EnableSelectionWhenLoaded(CancelToken token);

    void OnBuyClick();
    void OnInstallClick() { InstallVehicle(); }
    /// The kit that sells the unit in view.
    void OnBaseKitDetails();
    void FinishPurchase(int id);
    Task<> RequestPurchase(int id, FinishCallback finished);
    Task<> RequestInstallation(int id);
    Task<> RequestFirstGun(int id);

    static inline Ref<VehicleShop> instance;
    static inline bool isLowMemoryDevice = false;
    static inline int lastWeaponId = -1;
    /// The unit that the player was looking at when another page covered the shop; 0 for none.
    int unitLeftInView = 0;
    static inline bool needsWeaponRestore = false;

    SoldierGuard guard;
    CancelSource loading;
    CancelSource selection;
    CancelSource switchSoldier;
};
