/*
 * Holds what the shop pages share: building the strip of cells, selecting and centring a cell, and
 * marking pages that have newly unlocked items. Enabling a page runs FillPanel, and RebuildCells
 * turns the page's ShopItems into cells. SelectToggle only sets a target in scrollPosition;
 * OnUpdate then moves the strip towards it frame by frame. The concrete page supplies the items,
 * the kits and the ownership test.
 */
#include "game/shop/pages/ShopPage.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/ToggleButton.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/shops/DecalShop.h"
#include "game/customisation/shops/PatternShop.h"
#include "game/hangar/GUIController.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/MenuController.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/units/VehicleShop.h"
#include "game/startup/GameData.h"
#include "game/ui/pages/GUIPager.h"

#include <algorithm>

void ShopPageBase::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profile,
                             Ref<UnitParameterCalculator> parameterCalculator, IfBound<Ref<CrewsVM>> crews)
{
    broker = globalBroker;
    profileInfo = profile;
    calculator = parameterCalculator;
    crewsVM = crews.service;
    // Called last, so that a page's own setup finds all the services in place.
    AfterConstructHandler();
}

void ShopPageBase::Describe(Fields& field)
{
    field("shopItemCellPrefab", shopItemCellPrefab);
    field("kitItemCellPrefab", kitItemCellPrefab);
    field("sprRecentlyUnblockedArrow", sprRecentlyUnblockedArrow);
}

Ref<ScrollArea> ShopPageBase::ScrollableArea() const
{
    // Searched for on each call, also among inactive objects, so it works while the page is
    // hidden.
    return Object().GetInChildren<ScrollArea>(Search::IncludeInactive);
}

bool ShopPageBase::IsInShop() const
{
    return GUIPager::ActivePageName() == GuiPageName();
}

void ShopPageBase::OnEnable()
{
    FillPanel();
    RecalcMaxStats(Shop::ItemType::None);
}

void ShopPageBase::RecalcMaxStats(Shop::ItemType target) const
{
    HangarController::Instance()->RecalcMaxStats(ComparingMode(), target);
}

void ShopPageBase::OnUpdate()
{
    // A negative scrollPosition means that there is nothing to scroll. ScrollPanel returns the
    // value to use in the next frame, so the result must be stored.
    if (!GameData::timeGettingError && scrollPosition >= 0)
        scrollPosition = GUIController::ScrollPanel(ScrollableArea(), scrollPosition);
}

bool ShopPageBase::SelectToggle(const Ref<ToggleButton>& toggle, bool immediately)
{
    // Switched on explicitly, so a tap on the cell already selected cannot leave it off. In that
    // case the method returns false, since no other cell was deselected.
    toggle->SetOn(true);
    const bool wasAnother = prevActiveToggleControl && prevActiveToggleControl != toggle;
    if (wasAnother)
        prevActiveToggleControl->SetOn(false);
    prevActiveToggleControl = toggle;

    // Centres the cell, as far as the ends of the strip allow.
    const float length = ScrollableArea()->ContentLength();
    const float half = GUIController::halfScreenWidth;
    const float x = toggle->Object().LocalPosition().x;
    // The target runs from 0 at the left end to 1 at the right. With half = 500 and length = 3000,
    // x = 400 gives 0, x = 2600 gives 1, and x = 1500 gives 1000 / 2000 = 0.5. The division is
    // reached only when length > half + x and x > half, so the divisor is positive even for a
    // strip narrower than the screen.
    const float target = x <= half ? 0 : length <= half + x ? 1 : (x - half) / (length - 2 * half);
    // The added SCROLL_JUMP travels inside the same number, so ScrollPanel has to tell a jump from
    // a plain target by its size.
    scrollPosition = immediately ? target + GUIController::SCROLL_JUMP : target;
    return wasAnother;
}

void ShopPageBase::LogDuplicateIds(const ItemList& items)
{
    for (auto first = items.begin(); first != items.end(); ++first) {
        // Starting after the first item compares each pair once. Three items with the same id make
        // three log entries, and all of them stay in the list.
        for (auto later = first + 1; later != items.end(); ++later) {
            if ((*first)->Id() == (*later)->Id())
                Log::Error(Format("[Shop] Найден дубликат id! {0} ID: {1}", (*first)->Description(), (*first)->Id()),
                           true);
        }
    }
}

void ShopPageBase::CheckRecentlyUnblockedItems()
{
    const Ref<ShopPageBase> pages[] = {VehicleShop::Instance(), DecalShop::Instance(), PatternShop::Instance()};
    for (const Ref<ShopPageBase>& page : pages) {
        // A page that has no instance is skipped.
        if (page)
            page->ActiveArrowsOfUnblockedItems();
    }
}

void ShopPageBase::ActiveArrowsOfUnblockedItems()
{
    if (!sprRecentlyUnblockedArrow)
        return;
    // The arrow needs at least one item that was unlocked recently, is above level 1, is within
    // the player's level and is neither hidden nor special. With no such item, or an empty list,
    // it is switched off.
    sprRecentlyUnblockedArrow->SetActive(std::ranges::any_of(ShopItems(), [&](const auto& item) {
        const int level = item->AvailabilityLevel();
        return item->IsUnblockedRecently() && level >= 2 && level <= profileInfo->Level() && !item->IsHidden() &&
               !item->IsSpecial();
    }));
}

void ShopPageBase::ClearStrip() const
{
    for (const Ref<SceneObject>& cell : ScrollableArea()->Content()->Children()) {
        cell->SetActive(false);
        cell->Destroy();
    }
    // The offset is static and so shared by all pages. Without the reset the new cells would start
    // where the last strip ended.
    ShopItemCell::ResetCellOffset();
}

ShopPageBase::Cells ShopPageBase::RebuildCells()
{
    const ItemList items = ShopItems();
    LogDuplicateIds(items);
    // Must come before the copies are made, since it removes everything in the strip and resets
    // the offset that Set uses.
    ClearStrip();

    const BaseKitList kits = GetBaseKitsList();
    Cells cells;
    for (const std::shared_ptr<IShopItemData>& item : items) {
        // Hidden and special items are left out unless the player owns them, so he can still reach
        // what he has.
        if ((item->IsHidden() || item->IsSpecial()) && !IsOwned(item->Id()))
            continue;
        const Ref<ShopItemCell> prefab = BaseKitItemExists(kits, *item) ? kitItemCellPrefab : shopItemCellPrefab;
        const Ref<ShopItemCell> cell = prefab->Object().Copy({ScrollableArea()->Content()})->Get<ShopItemCell>();
        // Set also places the cell to the right of the previous one, so the order of ShopItems is
        // the order on screen.
        cell->Set(item);
        cells.Set(item->Id(), cell);
    }
    return cells;
}

void ShopPageBase::UpdateKitsShopSelectorStickers() const
{
    // The message depends on the concrete class; a page that is neither of these two publishes
    // nothing.
    if (dynamic_cast<const PatternShop*>(this))
        broker->Publish(PatternShopFilledMessage{});
    else if (dynamic_cast<const DecalShop*>(this))
        broker->Publish(DecalShopFilledMessage{});
}

Ref<LabelLocalizationAgent> ShopPageBase::InaccessibleBoxLabel()
{
    // This label and the boxes below belong to the menu controller and are looked up on each call,
    // so its instance must exist before a page asks for one.
    return MenuController::Instance()->inaccessibleBoxLabel;
}

Ref<HangarBuyingBox> ShopPageBase::BuyingBox()
{
    return MenuController::Instance()->buyingBox;
}

Ref<HangarSaleBuyingBox> ShopPageBase::SaleBuyingBox()
{
    return MenuController::Instance()->saleBuyingBox;
}

Ref<HangarRentBox> ShopPageBase::RentBox()
{
    return MenuController::Instance()->rentBox;
}

Ref<HangarSaleRentBox> ShopPageBase::SaleRentBox()
{
    return MenuController::Instance()->saleRentBox;
}

Ref<HangarRentingBox> ShopPageBase::RentingBox()
{
    return MenuController::Instance()->rentingBox;
}

Ref<HangarRentedBox> ShopPageBase::RentedBox()
{
    return MenuController::Instance()->rentedBox;
}

Ref<HangarDeliverBox> ShopPageBase::DeliverBox()
{
    return MenuController::Instance()->deliverBox;
}

Ref<ActivatedUpDownButton> ShopPageBase::InstallBoxUpDown()
{
    return MenuController::Instance()->installBoxUpDown;
}
