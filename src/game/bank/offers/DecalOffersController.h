/*
 * Declares the weapon version of the shared rent offers; the parsing and the map of offers are
 * inherited, and only the sources and the offer type are given here.
 */
#pragma once

#include "game/bank/offers/BodykitOffersController.h"

/// Weapons at a discount.
class DecalOffersController : public BodykitOffersController {
public:
    static Ref<DecalOffersController> Instance() { return instance; }

protected:
    void OnWake() override;
    void OnDestroy() override;

    std::string ClassName() const override { return "DecalOffersController"; }
    bool IsVipOffer(int id) const override;
    bool IsOfferedItemIsLocked(int id) const override;

    const std::shared_ptr<engine::ValueList>& OffersList() const override;
    std::vector<std::shared_ptr<Bodykit>> ActualItems() const override;
    std::shared_ptr<Bodykit> ItemById(int id) const override;
    SpecialOfferType Kind() const override { return SpecialOfferType::DecalOffer; }
    Ref<PatternOffer> MakeOffer(Ref<SpecialOfferPrefab>& frame) override;
    void InitializeOffer(const Ref<PatternOffer>& offer, const SpecialOfferData& record,
                         const Ref<SpecialOfferPrefab>& frame) const override;

private:
    // Each concrete controller has its own static, set in OnWake and cleared in OnDestroy, so the
    // weapon controller does not displace another kind.
    static inline Ref<DecalOffersController> instance;
};
