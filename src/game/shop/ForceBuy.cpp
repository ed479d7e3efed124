/*
 * Asks the server for a unit's weapon and reports the answer to a callback. The hangar's start
 * asks for the pair set in content, a purchase asks for the default decal of the new unit, and
 * both go through GetWeapon to RequestBodykitRent. While the request runs, the hangar is marked as
 * waiting and the menu's install box is switched off.
 */
#include "game/shop/ForceBuy.h"

#include "engine/content/Fields.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/hangar/HangarController.h"
#include "game/hangar/MenuController.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/http/Response.h"
#include "game/shop/units/VehicleShop.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"

#include <algorithm>

REGISTER_COMPONENT(ForceBuy);

namespace {

// Looks up both controllers on each call instead of keeping them, because the second call comes
// after the server's answer, when either may be gone.
void SetHangarWaiting(bool waiting)
{
    if (const Ref<HangarController> hangar = HangarController::Instance())
        hangar->isWaitingForSaving = waiting;
    if (const Ref<MenuController> menu = MenuController::Instance(); menu && menu->installBoxUpDown)
        menu->installBoxUpDown->SetActivated(!waiting);
}

} // namespace

void ForceBuy::Describe(Fields& field)
{
    field("TankId", tankId);
    field("DecalId", decalId);
}

void ForceBuy::OnWake()
{
    broker->Receive<AfterHangarInitMessage>().Subscribe(BIND(OnHangarStarted));
    broker->Receive<UnitBoughtMessage>().Subscribe(BIND(OnUnitBought));
}

void ForceBuy::OnHangarStarted()
{
    // Until the profile's EULA flag is set, the hangar's start requests nothing.
    if (ProfileInfo::Instance()->EULA)
        GetWeapon(tankId, decalId);
}

void ForceBuy::OnUnitBought(const UnitBoughtMessage& message)
{
    // The id is copied out of the message because the callback runs only when the answer arrives.
    // It installs the unit if the answer had no errors and the unit shop still exists. It has to
    // be set before GetWeapon, which hands it to the request.
    finishCallback = {this, [id = message.unitId](const Http::Response&, bool granted) {
                          if (granted && VehicleShop::Instance())
                              VehicleShop::Instance()->InstallVehicle(id);
                      }};
    GetWeapon(message.unitId, VehicleUpgrades::DEFAULT_DECAL);
}

void ForceBuy::GetWeapon(int unitId, int weaponId)
{
    const std::shared_ptr<UserVehicle> unit = Shop::GetVehicle(unitId);
    if (!unit)
        return;

    const auto& owned = unit->Upgrades()->OwnedDecals();
    const bool isOwned = std::ranges::find(owned, weaponId, &PurchasedDecal::id) != owned.end();
    // At tutorial index 0 the request is sent even for an owned decal. With decals 1 and 4 owned,
    // asking for 4 at index 3 sends nothing, at index 0 it sends the request, and asking for 7
    // sends it at either index.
    if (!isOwned || ProfileInfo::Instance()->TutorialIndex() == 0)
        RequestBodykitRent(RENT_PATHD, BODYKIT_FIELD_NAMED, unitId, weaponId, finishCallback);
}

// The strings are taken by value because the coroutine outlives the call that started it. The
// waiting state is lifted before the callback runs, so the callback finds the hangar usable again.
Task<> ForceBuy::RequestBodykitRent(std::string path, std::string itemField, int unitId, int itemId,
                                    FinishCallback finished)
{
    SetHangarWaiting(true);
    const Http::Response answer = co_await Http::Ask(path, WebForm().Add("tankId", unitId).Add(itemField, itemId));
    SetHangarWaiting(false);
    if (finished)
        finished(answer, !answer.HaveErrors());
}
