#pragma once

#include "game/customisation/upgrades/PurchasedPattern.h"
#include "game/shop/pages/BodykitShopItemCell.h"
#include "game/shop/pages/ShopPage.h"
#include "game/shop/prices/Price.h"

#include <optional>

class Bodykit;
class UserVehicle;

namespace Http {
class Response;
}

/// A page of items that the current unit rents by the hour: the player tries one on, rents it, or goes back to one
/// that he still owns. What the unit owns and wears changes only through the server's answers.
class BodyKitShop : public ShopPage<BodykitShopItemCell> {
public:
    /// Gets the answer, and whether the server agreed.
    using FinishCallback = Delegate<const Http::Response&, bool>;

    /// The first of the hangar's pattern and weapon shops.
    static Ref<BodyKitShop> Instance() { return instance; }

    void Describe(Fields& field) override;
    std::string OnToggleMethodName() const override { return "OnBodykitSelect"; }
    void FillPanel() override;

    /// The id that the current unit wears.
    virtual int CurrentBodykitId() const = 0;
    virtual Shop::ItemType TargetMode() const = 0;
    /// Makes the cells as the hangar starts.
    virtual Task<> ForcedFillPanel_Async() = 0;
    bool IsOwned(int id) const override { return GetOwned(id).has_value(); }
    virtual std::optional<PurchasedPattern> GetOwned(int id) const = 0;

    /// 0 until the first selection. It outlasts the closing of the page.
    int BodyKitInViewId() const { return bodykitInViewId; }
    std::shared_ptr<Bodykit> BodykitInView() const { return ItemOfCell(bodykitInViewId); }

    /// Nothing happens for an id without a cell.
    void SelectBodyKit(int id);
    virtual void SelectBodykit(const Ref<ToggleButton>& toggle, bool immediately, bool playSound);
    void OnBodykitSelect(const Ref<ToggleButton>& toggle);
    void ShowBodykit(int id, bool playSound, bool showPrice);
    void ShowPrice(int id);
    void ShowRentingInfo();
    void UpdateActionBoxState();

    void OnRentClick();
    void OnResumeRentingClick();
    void BuyBodykit(const UserVehicle& unit, const Bodykit& item, FinishCallback finish);
    void InstallBodykit(const UserVehicle& unit, const Bodykit& item, FinishCallback finish);

protected:
    /// The terms of a special offer.
    struct Offer {
        int discount = 0; ///< Per cent.
        Price discountPrice;
    };

    void AfterConstructHandler() override;
    void OnEnable() override;
    void OnDisable() override;

    Task<> FillCells_Async(ItemList items, Ref<BodykitShopItemCell> cellPrefab);

    virtual void TryOnBodykit(const std::shared_ptr<Bodykit>& item) = 0;
    /// None leaves the model bare.
    virtual void EndBodykitTrialWith(const std::shared_ptr<Bodykit>& item) = 0;
    virtual void OnRentSuccess(const Bodykit& item);
    int DiscountInView() const { return shopSpecialOfferInView ? shopSpecialOfferInView->discount : 0; }

    std::string rentPath = "/shop/rentBodykit";
    std::string installPath = "/shop/installBodykit";
    std::string bodykitFieldName = "bodykitId";
    std::optional<Offer> shopSpecialOfferInView;

private:
    static std::shared_ptr<Bodykit> ItemOfCell(int id);
    static std::string MissingComponents(const Ref<BodykitShopItemCell>& cellPrefab);

    void ShowRentBox(const Ref<HangarRentBox>& box) const;
    /// Fills `shopSpecialOfferInView` while the item in view is on sale, and empties it otherwise.
    void SetOfferInView();
    bool CheckForSaleActionBoxes();
    void ShowInstalled(const std::shared_ptr<Bodykit>& item);
    void OnInstallSuccess(const Bodykit& item);
    void Send(const std::string& path, const Ref<HangarBuyingBox>& box, const UserVehicle& unit, int itemId,
              FinishCallback finish);

    static inline Ref<BodyKitShop> instance;

    int bodykitInViewId = 0;
};
