/*
 * Adapts the body kit page to camouflage patterns by overriding what differs: the page name, the
 * item type, the list of items, the lookup of a rented one, and the steps of trying on and
 * renting. Callers reach the page through Instance, which is null until the static reference has
 * been set.
 */
#pragma once

#include "game/customisation/shops/BodyKitShop.h"

/// The page where the current unit rents camouflage patterns.
class PatternShop : public BodyKitShop {
public:
    static constexpr const char* PAGE_NAME = "PatternShop";

    static Ref<PatternShop> Instance() { return instance; }

    std::string GuiPageName() const override { return PAGE_NAME; }
    Shop::ItemType TargetMode() const override { return Shop::ItemType::Pattern; }
    ItemList ShopItems() const override;
    int CurrentBodykitId() const override;
    std::optional<PurchasedPattern> GetOwned(int id) const override;
    Task<> ForcedFillPanel_Async() override;
    void SelectBodykit(const Ref<ToggleButton>& toggle, bool immediately, bool playSound) override;

protected:
    void OnWake() override;
    void TryOnBodykit(const std::shared_ptr<Bodykit>& item) override;
    void EndBodykitTrialWith(const std::shared_ptr<Bodykit>& item) override;
    void OnRentSuccess(const Bodykit& item) override;

private:
    static inline Ref<PatternShop> instance;
};
