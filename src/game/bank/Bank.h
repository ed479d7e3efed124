#pragma once

#include "engine/async/Cancellation.h"
#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "game/Engine.h"
#include "game/shop/prices/Price.h"

#include <memory>
#include <string>
#include <vector>

class AbstractKit;
class BankLot;
class BankItemPrice;
class BaseKitModel;
class BaseKitPage;
class GoodsKit;
class NewbieKitModel;
class CorvaneSplashScreen;
class IMessageBrokerGlobal;

namespace engine {
class Label;
class ScrollArea;
class ToggleGroup;
class Touchable;
} // namespace engine

/// The page that sells silver, gold, VIP accounts and kits. It makes a frame for every lot once the store is ready,
/// and only then can it be opened. It never credits money itself.
class Bank : public Component {
public:
    NAMED_ENUM(Tab, Silver, Gold, Vip, Kits);

    static constexpr const char* MAIN_MENU_NAME = "MainMenu";

    static Ref<Bank> Instance() { return instance; }

    /// Also asks for the button sound.
    static Tab CurrencyToTab(PriceCurrency currency);

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<CorvaneSplashScreen> splashScreen);
    void Describe(Fields& field) override;

    bool IsInitialized() const { return isInitialized; }

    void OpenBankCustom(Tab tab);
    /// Switches to the currency's tab and scrolls to the frame of the product, if it has one.
    void SetNeededBankLot(PriceCurrency currency, const std::string& productId);
    /// Shows or hides one frame of a row, and lays the row out again.
    static void SetActiveBankLot(const Ref<ScrollArea>& scrollArea, const std::vector<Ref<SceneObject>>& frames,
                                 int index, bool active);
    static void SetActiveBankLot(const Ref<ScrollArea>& scrollArea, const std::vector<Ref<SceneObject>>& frames,
                                 const Ref<SceneObject>& frame, bool active);
    /// Fills every frame of the currency again, smallest lot first.
    void SetBankLotsOfGivenCurrency(PriceCurrency currency);
    void OnLanguageChange();

    static Ref<SceneObject> FreeTankGold() { return instance ? instance->freeTankGold : nullptr; }
    static Ref<SceneObject> FreeTankSilver() { return instance ? instance->freeTankSilver : nullptr; }

    /// Whether one of the rows is being swiped, when a click means nothing.
    bool IsSwiping() const;
    /// Whether the kits tab shows at least one kit, and so is one of the tabs.
    bool IsAnyKitShown() const;

    /// Bound to the tab group and to buttons that are named after a product.
    void OnBankModeChanged(Ref<ToggleGroup> group);
    void OnItemPurchaseClick(Ref<Touchable> clicked);

    /// The frames of each tab, left to right.
    std::vector<Ref<SceneObject>> goldPanelTransforms;
    std::vector<Ref<SceneObject>> silverPanelTransforms;

private:
    void OnWake() override;
    void OnDestroy() override;

    void OnAfterHangarInit();
    void BankInit();
    void ShowAdsFree();
    void CreateBankFrames();
    Task<> CreateBankFrames_Async(CancelToken token);
    std::vector<std::shared_ptr<BankItemPrice>> GetOrderedBankItems(PriceCurrency currency) const;
    Task<> CreatePurchasableFrames_Async(std::vector<std::shared_ptr<BankItemPrice>> items, PriceCurrency currency,
                                         CancelToken token);
    void FramesReposition(const std::vector<Ref<SceneObject>>& frames, const Ref<ScrollArea>& scrollArea) const;
    void MoveIntoContent(const std::vector<Ref<SceneObject>>& frames, const Ref<ScrollArea>& scrollArea) const;
    void NeededBankLotToView(const Ref<SceneObject>& lot, const Ref<ScrollArea>& scrollArea) const;
    void OnHangarTimerTick();

    // The kits tab: a lot for each kit that the kits manager has to show, base kits first.
    void SubscribeToKits();
    void UnsubscribeFromKits();
    bool IsNeededToRecreateKits() const;
    int FillActiveKitsList();
    void RecreateKitsIfNeeded();
    void CreateBaseKitViews();
    void CreateNewbieKitViews();
    void KitsReposition();
    void OnDeleteModel(std::shared_ptr<AbstractKit> model);
    void DeleteAllBaseKits();
    template <class View>
    void DestroyKitsViews(std::vector<Ref<View>>& views);
    void ForgetKitView(const Ref<SceneObject>& view);
    void UpdateKitsTabStateAndButton();
    void ShowKitsAfterBattle();
    /// A newbie kit is sold once: its lot goes as soon as the store has been paid.
    void OnKitBought(const std::string& productId);

    // The flash sale's copy of a lot, first in its tab while the sale lasts.
    void CheckFlashSale();
    Routine FlashSaleCountdown(Ref<BankLot> copy, bool silver);

    static inline Ref<Bank> instance;

    Ref<IMessageBrokerGlobal> broker;
    Ref<CorvaneSplashScreen> splash;

    Ref<SceneObject> silverPage;
    Ref<SceneObject> goldPage;
    Ref<SceneObject> kitsPage;
    Ref<ScrollArea> silverScrollArea;
    Ref<ScrollArea> goldScrollArea;
    Ref<ScrollArea> kitsScrollArea;
    Ref<Touchable> silverMenuBtn;
    Ref<Touchable> goldMenuBtn;
    Ref<SceneObject> kitsHangarButton;
    Ref<Label> lblAdsFree;
    Ref<ToggleGroup> tabsGroup;
    Ref<SceneObject> bankLotPrefab;
    Ref<SceneObject> bankLotFlashSalePrefab;
    float framesPosY = 0;
    Vector2 frameDimensions{240, 320};
    float framesOffset = 20;
    bool descendingLotsOrder = false;
    Ref<SceneObject> freeTankGold;
    Ref<SceneObject> freeTankSilver;

    bool isInitialized = false;
    CancelSource cts_UpdateElements;
    bool subscribedToReady = false;
    bool tickSubscribed = false;

    Ref<SceneObject> _baseKitOfferPrefab;
    engine::OrderedMap<std::string, std::shared_ptr<NewbieKitModel>> _activeKits;
    engine::OrderedMap<std::string, std::shared_ptr<BaseKitModel>> _baseKits;
    std::vector<Ref<GoodsKit>> _newbieKitsViews;
    std::vector<Ref<BaseKitPage>> _baseKitsViews;
    std::vector<Ref<SceneObject>> _kitTransforms;
    std::vector<std::pair<Ref<SceneObject>, Vector2>> _kitsSizes;
    bool kitsSubscribed = false;
    /// Hangar entries since the kits tab last opened by itself, for the whole run.
    static inline int counterForShowingNewbieKitsAfterBattle = 0;

    std::string flashSaleUnibillId;
    double flashSaleEndtime = 0;
    bool saleLotIsInitialized = false;
};
