#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"

#include <string>
#include <vector>

class FuelBarManager;
class HorizontalLayout;
class IMessageBrokerGlobal;
class ItemsPanel;
class ScrollableItemsBehaviour;
struct PageChangedMessage;

namespace engine {
class Label;
class Sprite;
class ToggleGroup;
} // namespace engine

/// The page "VipAccountShop": one lot for each VIP product, longest first, and the remaining VIP time on top.
class VipShopPage : public Component {
public:
    static constexpr const char* PAGE_NAME = "VipAccountShop";

    static Ref<VipShopPage> Instance() { return instance; }
    static bool IsOnScreen() { return isOnScreen; }
    bool IsInitialized() const { return isInitialized; }

    void Construct(Ref<IMessageBrokerGlobal> globalBroker);
    void Describe(Fields& field) override;

    void SetVipOffers();
    /// Scrolls so that the product's lot stands in the middle, as far as the row lets it.
    void GoToNeededOffer(const std::string& productId);
    void UpdateHeader();
    /// The bank's other tabs, which this page shows when the bank's VIP tab led here.
    void ToSilverTab();
    void ToGoldTab();
    void ToKitsTab();

private:
    void OnWake() override;
    void OnDestroy() override;

    void InitShopPage();
    void OnAfterHangarInit();
    void OnPageChanged(const std::string& activePage);
    void ShowBankTabs(const PageChangedMessage& message);
    void BackToBank(int tab);
    void StartBlinking();
    void StopBlinking();

    static inline Ref<VipShopPage> instance;
    static inline bool isOnScreen = false;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ItemsPanel> vipsPanel;
    Ref<SceneObject> vipOfferPrefab;
    bool descendingPricesOrder = false;
    Ref<Label> lblVipTimer;
    Ref<HorizontalLayout> headerAligner;
    Ref<FuelBarManager> fuelBarManagerFromTopPanel;
    std::vector<Ref<Sprite>> blinkingSprites;
    Ref<ToggleGroup> bankTabs;
    std::vector<Color> blinkingColors;
    std::vector<Routine> blinkingRoutines;
    bool shopPageInitialized = false;
    bool isInitialized = false;
    bool waitingForStore = false;
};
