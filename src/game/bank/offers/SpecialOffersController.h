#pragma once

#include "game/Engine.h"
#include "game/bank/offers/SpecialOfferData.h"
#include "game/bank/offers/SpecialOfferPrefab.h"
#include "game/bank/offers/SpecialOfferType.h"

#include <optional>
#include <string>
#include <vector>

class EventInfo;
class IMessageBrokerGlobal;
class SaleSticker;
class SpecialOffer;
enum class EventId;

/// What the six controllers of special offers share: they read their kind of offers from the options, make a frame on
/// the offers page for each, and tell the rest of the hangar what is on sale now. The offers page is laid out once the
/// last of them has parsed.
class SpecialOffersController : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker);
    void Describe(Fields& field) override;

    bool IsInitialized() const { return initialized; }
    /// Whether all six controllers of the hangar exist and have parsed.
    static bool AllInitialized();

    /// The views that count for the sale sticker and take part in a refresh.
    virtual std::vector<Ref<SpecialOffer>> OfferViews() const = 0;
    /// An offer with a second left, of something the player may still have.
    virtual bool AnyItemIsOnSale() const;
    /// Hooks the hangar's sale sticker and every view on the clock once again, and redraws them.
    virtual void RefreshOffers();
    virtual bool CheckIfItemOnSale(int id) const = 0;

    void Init();
    /// For a battle event's handler; its arguments change nothing.
    void Init(EventId, const EventInfo&) { Init(); }

    void SubscribeOnTickSaleSticker();
    void UnsubscribeFromTickSaleSticker();

    /// Of `count` offers in a controller's order, whether the one at `index` takes the big frame. Descending, the
    /// first `bigFramesCount` are big; ascending, the last one of an odd count, or the last `bigFramesCount`.
    static bool IsBigFrame(int index, int count, int bigFramesCount, bool ascending);

protected:
    /// Hooks every view on the clock once again and redraws it, leaving the hangar's sale sticker as it is.
    void RefreshViews();
    void OnWake() override;
    void OnDestroy() override;

    virtual void AfterHangarInitMessageHandler();
    virtual std::string ClassName() const = 0;

    /// One record for each entry, in order; none is left out here.
    std::vector<SpecialOfferData> GetOffersDataFromList(const engine::ValueList* list) const;
    /// Sets `initialized` also when the list is absent.
    virtual void ParseOffers() = 0;
    virtual std::optional<Price> GetOfferPrice(const engine::Value& entry) const = 0;
    virtual bool IsVipOffer(int id) const = 0;
    virtual bool IsOfferedItemIsLocked(int id) const = 0;

    /// The largest discount among the shop offers with time left, of what the player has not got; -1 for none.
    int MaxDiscount() const;

    /// Stable: equal prices keep the list's order.
    void SortByPrice(std::vector<SpecialOfferData>& records, bool goldFirst) const;

    /// A frame of the kind from the page's templates, under the page's content, with a view of this class added.
    template <class View>
    Ref<View> CreateOffer(SpecialOfferType type, bool big, Ref<SpecialOfferPrefab>& frame)
    {
        frame = CreateFrame(type, big);
        if (!frame)
            return nullptr;
        return frame->Object().Add<View>();
    }
    /// Enters the frame in the page's list and shows its VIP mark for VIP goods.
    void PlaceFrame(const Ref<SpecialOfferPrefab>& frame, int itemId, bool markVip) const;

    bool isAscendingOffersOrder = false;
    Ref<SaleSticker> saleSticker;
    bool initialized = false;
    Ref<IMessageBrokerGlobal> broker;

private:
    Ref<SpecialOfferPrefab> CreateFrame(SpecialOfferType type, bool big) const;
    Routine DelayedInitialization();
    bool SetOffersSaleSticker();
    void SetHangarShopSaleSticker(double timeStamp);
};
