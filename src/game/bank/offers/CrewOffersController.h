/*
 * Declares the controller that offers discounted crews, keeps them by crew id and is reached
 * through a static reference.
 */
#pragma once

#include "game/bank/offers/SpecialOffersController.h"
#include "game/customisation/crews/CrewKey.h"

class CrewOffer;
struct PageChangedSignal;

/// Crews that the crews catalogue discounts.
class CrewOffersController : public SpecialOffersController {
public:
    static Ref<CrewOffersController> Instance() { return instance; }
    // The leading colons are needed because the method hides the type of the same name inside this
    // class.
    static ::CrewKey CrewKey(int crewId);

    void Describe(Fields& field) override;

    std::vector<Ref<SpecialOffer>> OfferViews() const override;
    bool AnyItemIsOnSale() const override;
    bool CheckIfItemOnSale(int id) const override;

protected:
    void OnWake() override;
    void OnDestroy() override;

    std::string ClassName() const override { return "CrewOffersController"; }
    void ParseOffers() override;
    /// Crew offers come from the catalogue, which prices them itself.
    std::optional<Price> GetOfferPrice(const engine::Value&) const override { return std::nullopt; }
    bool IsVipOffer(int id) const override;
    bool IsOfferedItemIsLocked(int id) const override;

private:
    void OnPageChanged(const PageChangedSignal& signal);
    std::vector<SpecialOfferData> CrewRecords() const;

    // Null before OnWake and after the current controller's OnDestroy, so callers of Instance()
    // must test it.
    static inline Ref<CrewOffersController> instance;

    // Passed to IsBigFrame; 2 holds unless the field named in Describe gives another value.
    int bigFramesCount = 2;
    engine::OrderedMap<int, Ref<CrewOffer>> crewOffers;
};
