#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"
#include "game/shop/Shop.h"
#include "game/shop/pages/ShopItemCell.h"

#include <memory>
#include <string>
#include <vector>

class ActivatedUpDownButton;
class BaseKitModel;
class CrewsVM;
class HangarBuyingBox;
class HangarDeliverBox;
class HangarRentBox;
class HangarRentedBox;
class HangarRentingBox;
class HangarSaleBuyingBox;
class HangarSaleRentBox;
class IMessageBrokerGlobal;
class IShopItemData;
class LabelLocalizationAgent;
class ProfileInfo;
class UnitParameterCalculator;

namespace engine {
class ScrollArea;
class ToggleButton;
} // namespace engine

/// What the shop pages share whatever their cells are: a strip of cells, of which one is selected, and the way to the
/// main menu's action boxes.
class ShopPageBase : public Component {
public:
    using ItemList = std::vector<std::shared_ptr<IShopItemData>>;
    using BaseKitList = std::vector<std::shared_ptr<BaseKitModel>>;

    /// The crews' view model is for the pages that preview the unit's parameters; none is bound while crews are off.
    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profile,
                   Ref<UnitParameterCalculator> parameterCalculator, IfBound<Ref<CrewsVM>> crews);
    void Describe(Fields& field) override;

    virtual std::string GuiPageName() const = 0;
    /// A method that `Describe` names. A tapped cell calls it with its `Ref<ToggleButton>`.
    virtual std::string OnToggleMethodName() const = 0;
    /// The first one on the page's object or below it.
    virtual Ref<ScrollArea> ScrollableArea() const;
    virtual Shop::ItemType ComparingMode() const { return Shop::ItemType::All; }
    virtual ItemList ShopItems() const = 0;
    virtual void FillPanel() = 0;

    bool IsInShop() const;
    /// Switches a cell on and the last one off, and scrolls to it. True if another cell was selected before, which is
    /// when a selection makes a sound.
    bool SelectToggle(const Ref<ToggleButton>& toggle, bool immediately);

    static void LogDuplicateIds(const ItemList& items);
    /// `ActiveArrowsOfUnblockedItems` of the unit, weapon and pattern shops.
    static void CheckRecentlyUnblockedItems();
    void ActiveArrowsOfUnblockedItems();

    static Ref<LabelLocalizationAgent> InaccessibleBoxLabel();
    static Ref<HangarBuyingBox> BuyingBox();
    static Ref<HangarSaleBuyingBox> SaleBuyingBox();
    static Ref<HangarRentBox> RentBox();
    static Ref<HangarSaleRentBox> SaleRentBox();
    static Ref<HangarRentingBox> RentingBox();
    static Ref<HangarRentedBox> RentedBox();
    static Ref<HangarDeliverBox> DeliverBox();
    static Ref<ActivatedUpDownButton> InstallBoxUpDown();

protected:
    using Cells = OrderedMap<int, Ref<ShopItemCell>>;

    /// Fills the page, and has the hangar work out the scales of its bars.
    void OnEnable() override;

    virtual BaseKitList GetBaseKitsList() const { return {}; }
    virtual bool BaseKitItemExists(const BaseKitList&, const IShopItemData&) const { return false; }
    virtual void AfterConstructHandler() {}
    /// Whether the current unit has this item of the page, which then shows even if it is hidden or special.
    virtual bool IsOwned(int /*id*/) const { return false; }

    /// Empties the strip, and gives each item that the player may see a cell.
    Cells RebuildCells();
    void ClearStrip() const;
    /// Has the hangar work out the scales of the bars for this page.
    void RecalcMaxStats(Shop::ItemType target) const;
    /// After every fill: the pattern and weapon pages publish that they are filled.
    void UpdateKitsShopSelectorStickers() const;

    Ref<ShopItemCell> shopItemCellPrefab;
    Ref<ShopItemCell> kitItemCellPrefab;
    Ref<SceneObject> sprRecentlyUnblockedArrow;
    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profileInfo;
    Ref<UnitParameterCalculator> calculator;
    Ref<CrewsVM> crewsVM;

private:
    static constexpr float NO_SCROLL = -1;

    void OnUpdate() override;

    float scrollPosition = NO_SCROLL;
    Ref<ToggleButton> prevActiveToggleControl;
};

/// A shop page whose cells are of one class.
template <class Cell>
class ShopPage : public ShopPageBase {
public:
    /// The cells by item id, of the page of this kind that was filled last. After that hangar has gone they are dead.
    static inline OrderedMap<int, Ref<Cell>> Selectors;

    void FillPanel() override
    {
        Selectors.clear();
        for (const auto& [id, cell] : RebuildCells())
            Selectors.Set(id, cell->Object().template Get<Cell>());
        UpdateKitsShopSelectorStickers();
    }
};
