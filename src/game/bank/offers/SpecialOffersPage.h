#pragma once

#include "game/Engine.h"
#include "game/bank/offers/SpecialOfferType.h"

#include <map>
#include <vector>

class IMessageBrokerHangar;
class SpecialOfferPrefab;
class SpecialOffersAligner;
class SpecialOffersScroller;
struct RightPanelButtonsMessage;

namespace engine {
class Label;
class ScrollArea;
class Sprite;
} // namespace engine

/// The hangar page of the special offers: every offer's frame, grouped by kind behind a separator and a tab, with the
/// countdown to the end of the sale. It also owns the hangar's sale button, shown while there are offers.
class SpecialOffersPage : public Component {
public:
    static constexpr const char* SPECIAL_OFFERS_PAGE_NAME = "SpecialOffersPage";

    static Ref<SpecialOffersPage> Instance() { return instance; }
    /// Every offer's frame in the order in which the controllers made them.
    static inline std::vector<Ref<SpecialOfferPrefab>> SpecialOfferFrames;
    static Ref<engine::ScrollArea> ScrollArea();
    /// Some offer has time left.
    static bool IsSaleGoing();

    void Construct(Ref<IMessageBrokerHangar> hangarBroker);
    void Describe(Fields& field) override;

    const std::map<SpecialOfferType, Ref<SpecialOfferPrefab>>& SpecialOfferPrefabsByType() const { return regular; }
    const std::map<SpecialOfferType, Ref<SpecialOfferPrefab>>& BigSpecialOfferPrefabsByType() const { return big; }
    /// The big template where the kind has one and it is asked for, else the regular one.
    Ref<SpecialOfferPrefab> PrefabFor(SpecialOfferType type, bool isBig) const;

    /// When the last controller has parsed: the sale button, the layout and the countdowns.
    void Initialize();
    /// Lays out the frames that show; also while the controllers are still making them.
    void RepositionFrames();
    void InitHangarSaleButton(bool show);
    void UpdateTimer(double timeStamp);
    void UpdateHangarButtonTimer(double timeStamp);
    void CheckEndOfSales(double timeStamp);
    void OpenSpecialOffersPage();

private:
    void OnWake() override;
    void OnDestroy() override;

    void OnRightPanelButton(const RightPanelButtonsMessage& message);
    static std::int64_t SecondsToEnd();

    static inline Ref<SpecialOffersPage> instance;

    Ref<Label> lblTimer;
    Ref<SceneObject> hangarSaleButton;
    Ref<Sprite> sprBlackFriday;
    Ref<Label> lblTimeLimitedSales;
    Ref<Label> lblHangarRemainsButton;
    Ref<SceneObject> remainsLayout;
    Ref<SpecialOfferPrefab> goldOfferPrefab;
    Ref<SpecialOfferPrefab> silverOfferPrefab;
    Ref<SpecialOfferPrefab> vipOfferPrefab;
    Ref<SpecialOfferPrefab> vehicleOfferPrefab;
    Ref<SpecialOfferPrefab> patternOfferPrefab;
    Ref<SpecialOfferPrefab> decalOfferPrefab;
    Ref<SpecialOfferPrefab> crewOfferPrefab;
    Ref<SpecialOfferPrefab> consumableOfferPrefab;
    Ref<SpecialOfferPrefab> goldOfferBigPrefab;
    Ref<SpecialOfferPrefab> silverOfferBigPrefab;
    Ref<SpecialOfferPrefab> crewOfferBigPrefab;
    Ref<engine::ScrollArea> scrollArea;
    Ref<SpecialOffersAligner> offersAligner;
    Ref<SpecialOffersScroller> offersScroller;
    Ref<IMessageBrokerHangar> broker;

    std::map<SpecialOfferType, Ref<SpecialOfferPrefab>> regular;
    std::map<SpecialOfferType, Ref<SpecialOfferPrefab>> big;
};
