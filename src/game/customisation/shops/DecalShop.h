/*
 * Declares the decal version of the rental page, filling in the steps that the base class leaves
 * open.
 */
#pragma once

#include "game/customisation/shops/BodyKitShop.h"

/// The page where the current unit rents decals.
class DecalShop : public BodyKitShop {
public:
    static constexpr const char* PAGE_NAME = "DecalShop";

    static Ref<DecalShop> Instance() { return instance; }

    std::string GuiPageName() const override { return PAGE_NAME; }
    Shop::ItemType TargetMode() const override { return Shop::ItemType::Decal; }
    ItemList ShopItems() const override;
    int CurrentBodykitId() const override;
    // This override compiles only because PurchasedDecal and PurchasedPattern are the same type.
    std::optional<PurchasedDecal> GetOwned(int id) const override;
    Task<> ForcedFillPanel_Async() override;

protected:
    void OnWake() override;
    void TryOnBodykit(const std::shared_ptr<Bodykit>& item) override;
    void EndBodykitTrialWith(const std::shared_ptr<Bodykit>& item) override;
    void OnRentSuccess(const Bodykit& item) override;

private:
    // Separate from the base class's `instance`, which may hold another shop.
    static inline Ref<DecalShop> instance;
};
