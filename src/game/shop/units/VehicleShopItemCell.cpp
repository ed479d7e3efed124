/*
 * Fills one shop cell from an item and keeps its marks in step with the unit. Set runs the base
 * set-up first, then finds the hangar slot, builds the cell's vehicle object on it, and draws the
 * pictures and marks last. The slot may be null, and it is then passed on instead of ending the
 * set-up. The price tag and the owned mark can also be refreshed alone, as after a purchase.
 */
#include "game/shop/units/VehicleShopItemCell.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/render/Texture.h"
#include "engine/widgets/HitBox.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/ToggleButton.h"
#include "engine/widgets/Touchable.h"
#include "game/hangar/models/HangarVehicle.h"
#include "game/hangar/models/HangarVehiclesHolder.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/ShopManager.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/shop/units/VehicleShop.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/prices/PriceRenderer.h"

#include <algorithm>

REGISTER_COMPONENT(VehicleShopItemCell);

namespace {

/// Runs one step of a cell's set-up, and logs its failure with the unit's id as {0} and the error as {1}.
void Attempt(LogLevel level, const char* failure, int id, const std::function<void()>& step)
{
    // Only exceptions derived from std::exception stop here; others pass to the caller. Whatever
    // the step changed before throwing stays changed.
    try {
        step();
    } catch (const std::exception& error) {
        Logger::Write(level, Format(failure, id, error.what()));
    }
}

} // namespace

// Not the destroy step: the cells of a page that was never opened have not woken.
VehicleShopItemCell::~VehicleShopItemCell()
{
    // There is no object if Set never ran, or if the factory was missing or threw.
    if (userVehicle)
        userVehicle->LeaveClock();
}

void VehicleShopItemCell::Describe(Fields& field)
{
    ShopItemCell::Describe(field);
    field("sprDoubleExp", sprDoubleExp);
    field("comingSoonActivationScript", comingSoonActivationScript);
    field("objectsForTankGroups", objectsForTankGroups);
    field("collection", collection);
    field("ownedMark", ownedMark);
}

Ref<ShopPageBase> VehicleShopItemCell::RelatedShopWindow() const
{
    return ShopManager::Instance()->vehicleShop;
}

void VehicleShopItemCell::Set(const std::shared_ptr<IShopItemData>& item)
{
    // The item's id is read before the guard is entered, so item must not be null. An exception
    // that reaches this guard ends the whole set-up: if the base Set throws, no slot is looked up
    // and nothing is drawn.
    Attempt(LogLevel::Error, "[VehicleShopItemCell] Critical error in Set for vehicle {0}: {1}", item->Id(), [&] {
        ShopItemCell::Set(item);
        const Ref<HangarVehicle> slot = PrepareSlot(item->Id());
        CreateUserVehicle(GetItem<VehicleInfo>(), slot);
        ShowUnit(*GetItem<VehicleInfo>(), slot);
    });
}

// Works in two separately guarded stages, so a failed switcher initialisation is logged and the
// lookup is still tried.
Ref<HangarVehicle> VehicleShopItemCell::PrepareSlot(int id) const
{
    const Ref<HangarVehiclesHolder> holder = HangarVehiclesHolder::Instance();
    if (!holder) {
        Logger::Warning(Format("[VehicleShopItemCell] HangarVehiclesHolder.Instance is null for vehicle {0}", id));
        return nullptr;
    }
    Attempt(LogLevel::Warning, "[VehicleShopItemCell] Error initializing HangarVehicleSwitcher for vehicle {0}: {1}",
            id, [&] { holder->TryInitHangarVehicleSwitcher(id); });
    // Declared outside the step, so a lookup that throws leaves it null for the caller.
    Ref<HangarVehicle> slot;
    Attempt(LogLevel::Warning, "[VehicleShopItemCell] Error getting HangarVehicle for vehicle {0}: {1}", id,
            [&] { slot = holder->GetByIdOrDefault(id); });
    return slot;
}

void VehicleShopItemCell::CreateUserVehicle(const std::shared_ptr<VehicleInfo>& unit, const Ref<HangarVehicle>& slot)
{
    std::shared_ptr<VehicleUpgrades> record;
    Attempt(LogLevel::Warning, "[VehicleShopItemCell] Error getting upgrades for vehicle {0}: {1}", unit->id, [&] {
        // Without a profile the record stays null, and the vehicle is still created with it.
        if (const Ref<ProfileInfo> profile = ProfileInfo::Instance())
            record = profile->vehicleUpgrades.GetOr(unit->id);
    });

    if (!userVehicleFactory)
        return Logger::Error(Format("[VehicleShopItemCell] m_userVehicleFactory is null for vehicle {0}", unit->id));
    // The member is assigned only after both Create and SetUp have returned, so a throw in either
    // leaves its earlier value in place.
    Attempt(LogLevel::Error, "[VehicleShopItemCell] Error creating UserVehicle for vehicle {0}: {1}", unit->id,
            [&] { userVehicle = userVehicleFactory->Create(unit)->SetUp(slot, record); });
}

void VehicleShopItemCell::ShowUnit(const VehicleInfo& unit, const Ref<HangarVehicle>& slot)
{
    const std::vector<int>& doubleExp = ProfileInfo::Instance()->doubleExpVehicles;
    if (sprDoubleExp)
        sprDoubleExp->SetActive(std::ranges::find(doubleExp, unit.id) != doubleExp.end());

    // With the collection "Units" and the technical name "T1", the path is "Units/T1". Without a
    // slot there is no name to load by, so the images below receive null.
    const auto picture = slot ? Resources::Load<Texture>(collection + "/" + slot->TechnicalName()) : nullptr;
    // A coming-soon unit leaves this image's texture as it was, while the locked image is given
    // the picture in both cases.
    if (sprImage && !unit.isComingSoon)
        sprImage->SetTexture(picture);
    if (sprLockedImage)
        sprLockedImage->SetTexture(picture);
    if (comingSoonActivationScript)
        comingSoonActivationScript->SetActivated(unit.isComingSoon);

    // Groups count from 1, so position 0 in the list belongs to group 1. For vehicleGroup 3 only
    // the third mark is switched on. A null entry still advances the counter, which keeps later
    // marks on their own groups.
    for (int group = 1; const Ref<SceneObject>& mark : objectsForTankGroups) {
        if (mark)
            mark->SetActive(group == unit.vehicleGroup);
        ++group;
    }
    RefreshPriceTag();
}

void VehicleShopItemCell::RefreshPriceTag()
{
    const std::shared_ptr<VehicleInfo> unit = GetItem<VehicleInfo>();
    // Special and coming-soon units show no price even when not owned, so the price and the owned
    // mark can both be hidden.
    if (priceTag)
        priceTag->Object().SetActive(!unit->IsPurchased() && !unit->isSpecial && !unit->isComingSoon);
    if (ownedMark)
        ownedMark->SetActive(unit->IsPurchased());
}

void VehicleShopItemCell::SetSelectable(bool selectable)
{
    // An inactive cell keeps its former state; the request is dropped, not stored for later.
    if (!Object().IsActiveInScene())
        return;
    if (toggle && toggle->Item())
        toggle->Item()->SetEnabled(selectable);
    if (bgCollider)
        bgCollider->SetEnabled(selectable);
}
