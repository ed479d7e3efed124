/*
 * Keeps the player's current unit and finds units through the unit shop's cells. When the server's
 * shop data arrives, the handler either looks the current unit up again or has the whole panel
 * refilled, then refreshes the user info. The lookups know just the units that have a cell in
 * VehicleShop::Selectors, so an id without one gives null.
 */
#include "game/shop/Shop.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/MenuController.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/shop/units/VehicleShop.h"

#include <stdexcept>

REGISTER_COMPONENT(Shop);

UserVehicle& Shop::RequireCurrentVehicle()
{
    // CurrentVehicle becomes null when the profile's unit has no cell. The id and group getters
    // answer 0 then, while this one throws.
    if (!CurrentVehicle)
        throw std::runtime_error("The catalogue has no unit for the player");
    return *CurrentVehicle;
}

int Shop::CurrentVehicleId()
{
    return CurrentVehicle ? CurrentVehicle->Info()->id : 0;
}

int Shop::CurrentVehicleGroup()
{
    return CurrentVehicle ? CurrentVehicle->Info()->vehicleGroup : 0;
}

std::shared_ptr<UserVehicle> Shop::GetVehicle(int id)
{
    Logger::Info(Format("Searching ID : {0}", id));
    const std::shared_ptr<UserVehicle> unit = TryGetVehicle(id);
    if (!unit)
        Logger::Info(Format("ID not found : {0}", id));
    return unit;
}

std::shared_ptr<UserVehicle> Shop::TryGetVehicle(int id)
{
    const Ref<VehicleShopItemCell> cell = VehicleShop::Selectors.GetOr(id);
    return cell ? cell->UserVehicle() : nullptr;
}

void Shop::OnWake()
{
    broker->Receive<ShopInfoLoadedFromServerMessage>().Subscribe(BIND(ShopInfoLoadedFromServerMessageHandler));
}

void Shop::ShopInfoLoadedFromServerMessageHandler()
{
    Logger::Info("[Shop] ShopInfoLoadedFromServerMessageHandler called for Shop");

    // The strip is not rebuilt under the player's finger.
    const Ref<VehicleShop> page = VehicleShop::Instance();
    // With the shop open, only the pointer is renewed from the existing cells. A missing page
    // takes the other branch, which works because ForcedFillPanel is static.
    if (page && page->IsInShop())
        CurrentVehicle = TryGetVehicle(ProfileInfo::Instance()->CurrentVehicle());
    else
        VehicleShop::ForcedFillPanel();
    // Comes after both branches, so that it runs once the current unit has been dealt with.
    MenuController::ShowUserInfo();
}
