#pragma once

#include "game/bank/offers/SpecialOffersController.h"

#include <memory>

class Bodykit;
class PatternOffer;

/// What the camouflage and weapon offers share: both are rented on the current unit, and ordered by their price.
class BodykitOffersController : public SpecialOffersController {
public:
    const engine::OrderedMap<int, Ref<PatternOffer>>& Offers() const { return offers; }
    std::vector<Ref<SpecialOffer>> OfferViews() const override;
    /// Of an item that the current unit has not got.
    bool AnyItemIsOnSale() const override;
    bool CheckIfItemOnSale(int id) const override;
    /// The offer of an item, while it is on sale; null otherwise.
    Ref<PatternOffer> LiveOffer(int id) const;

protected:
    void ParseOffers() override;
    std::optional<Price> GetOfferPrice(const engine::Value& entry) const override;

    virtual const std::shared_ptr<engine::ValueList>& OffersList() const = 0;
    /// What the current unit may see.
    virtual std::vector<std::shared_ptr<Bodykit>> ActualItems() const = 0;
    virtual std::shared_ptr<Bodykit> ItemById(int id) const = 0;
    virtual SpecialOfferType Kind() const = 0;
    virtual Ref<PatternOffer> MakeOffer(Ref<SpecialOfferPrefab>& frame) = 0;
    virtual void InitializeOffer(const Ref<PatternOffer>& offer, const SpecialOfferData& record,
                                 const Ref<SpecialOfferPrefab>& frame) const = 0;

private:
    engine::OrderedMap<int, Ref<PatternOffer>> offers;
};
