/*
 * Declares the camouflage side of the discount offers: the overrides that feed the shared
 * controller code, and a small table of free camouflages per product. The live controller is
 * reachable through a static reference between its wake and its destruction.
 */
#pragma once

#include "game/bank/offers/BodykitOffersController.h"
#include "game/startup/Game.h"

#include <map>

namespace engine {
class Label;
}

/// Camouflages at a discount, and the text of the camouflage that comes with the free soldier.
class PatternOffersController : public BodykitOffersController {
public:
    /// The camouflage that comes with each product's free soldier.
    static const std::map<Game, int>& FreeVehicleCamos();
    // Gives 0 for a product that is not in the map, so callers must be ready for an ID without a
    // pattern.
    static int FreeVehicleCamo();

    static Ref<PatternOffersController> Instance() { return instance; }

    void Describe(Fields& field) override;

protected:
    void OnWake() override;
    void OnDestroy() override;

    void AfterHangarInitMessageHandler() override;
    std::string ClassName() const override { return "PatternOffersController"; }
    bool IsVipOffer(int id) const override;
    bool IsOfferedItemIsLocked(int id) const override;

    const std::shared_ptr<engine::ValueList>& OffersList() const override;
    std::vector<std::shared_ptr<Bodykit>> ActualItems() const override;
    std::shared_ptr<Bodykit> ItemById(int id) const override;
    SpecialOfferType Kind() const override { return SpecialOfferType::PatternOffer; }
    Ref<PatternOffer> MakeOffer(Ref<SpecialOfferPrefab>& frame) override;
    void InitializeOffer(const Ref<PatternOffer>& offer, const SpecialOfferData& record,
                         const Ref<SpecialOfferPrefab>& frame) const override;

private:
    void ShowFreeCamoText();

    // Set in OnWake and cleared in OnDestroy, so it is null outside that span.
    static inline Ref<PatternOffersController> instance;

    // May be null, in which case ShowFreeCamoText does nothing.
    Ref<Label> lblFreeCamo;
};
