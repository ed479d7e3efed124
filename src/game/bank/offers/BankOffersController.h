#pragma once

#include "game/bank/offers/SpecialOffersController.h"

#include <string>

class BankOffer;

/// The bank's lots that give more gold or silver for the same money while their offer lasts.
class BankOffersController : public SpecialOffersController {
public:
    using OffersByProduct = engine::OrderedMap<std::string, Ref<BankOffer>>;

    static Ref<BankOffersController> Instance() { return instance; }
    /// By product id; empty outside the hangar.
    static const OffersByProduct& GetBankOffersByCurrency(PriceCurrency currency);
    static bool HasGoldSale();
    static bool HasSilverSale();

    void Describe(Fields& field) override;

    std::vector<Ref<SpecialOffer>> OfferViews() const override;
    bool AnyItemIsOnSale() const override;
    void RefreshOffers() override;
    /// Bank offers are asked by product, through `GetBankOffersByCurrency`.
    bool CheckIfItemOnSale(int) const override { return false; }

protected:
    void OnWake() override;
    void OnDestroy() override;

    std::string ClassName() const override { return "BankOffersController"; }
    void ParseOffers() override;
    std::optional<Price> GetOfferPrice(const engine::Value& entry) const override;
    bool IsVipOffer(int) const override { return false; }
    bool IsOfferedItemIsLocked(int) const override { return false; }

private:
    void OnBankInit();
    void CreateOffers(const std::vector<SpecialOfferData>& records, SpecialOfferType type, OffersByProduct& into);
    static bool HasSale(const OffersByProduct& offers);
    /// Puts the lots of a currency back to their usual amounts once its last offer is over.
    void WatchSale(PriceCurrency currency);
    void CheckGoldSale(double timeStamp);
    void CheckSilverSale(double timeStamp);
    void EndSaleIfOver(PriceCurrency currency);

    static inline Ref<BankOffersController> instance;

    int bigFramesCount = 2;
    OffersByProduct goldBankOffers;
    OffersByProduct silverBankOffers;
};
