#pragma once

#include "game/bank/offers/SpecialOffersController.h"
#include "game/startup/Game.h"

#include <map>

class VehicleOffer;

namespace engine {
class Label;
class Touchable;
} // namespace engine

/// Soldiers at a discount, and the free soldier that some products give with a purchase of gold.
class VehicleOffersController : public SpecialOffersController {
public:
    /// The soldier that each product gives away with gold; 0 names none.
    static const std::map<Game, int>& FreeVehicleIds();

    static Ref<VehicleOffersController> Instance() { return instance; }
    /// The player has the product's free soldier.
    static bool IsOwnFreeVehicle();
    /// The page of the free soldier's deal, over the bank.
    static void ShowFreeVehicleDetails(Ref<Touchable> button);
    static void OnRecieveFreeVehicleClick(const std::string& buttonName);
    static void OnCancelRecieveFreeVehicleClick(const std::string& buttonName);

    void Describe(Fields& field) override;

    const engine::OrderedMap<int, Ref<VehicleOffer>>& Offers() const { return vehicleOffers; }
    std::vector<Ref<SpecialOffer>> OfferViews() const override;
    /// Of a soldier that the player has not got and that has a cell in the unit shop.
    bool AnyItemIsOnSale() const override;
    bool CheckIfItemOnSale(int id) const override;
    /// The offer of a soldier, while it is on sale; null otherwise.
    Ref<VehicleOffer> LiveOffer(int id) const;
    /// A view whose soldier has no cell leaves.
    void Forget(int id) { vehicleOffers.Remove(id); }

protected:
    void OnWake() override;
    void OnDestroy() override;

    void AfterHangarInitMessageHandler() override;
    std::string ClassName() const override { return "VehicleOffersController"; }
    void ParseOffers() override;
    std::optional<Price> GetOfferPrice(const engine::Value& entry) const override;
    bool IsVipOffer(int id) const override;
    bool IsOfferedItemIsLocked(int id) const override;

private:
    static int FreeVehicleId();
    bool IsSpecialItem(int id) const;
    void ShowFreeTankDetailsText(bool withPrice);
    void HideFreeVehicleLots() const;

    static inline Ref<VehicleOffersController> instance;

    engine::OrderedMap<int, Ref<VehicleOffer>> vehicleOffers;
    Ref<Label> lblFreeTankDetails;
};
