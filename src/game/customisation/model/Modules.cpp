/*
 * Shows a unit's module parts by what the player owns, and outlines the one being browsed. A level
 * change from the module window picks `activeModule`; while the clip plays, each update passes
 * `outlineAlpha` on to that part. Leaving the module shop's page removes the outline and returns
 * to the owned parts. Loaded geometry, a selected unit and a joined battle all lead to ShowModules
 * with the unit's id.
 */
#include "game/customisation/model/Modules.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/Fields.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/events/EventInfo.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/customisation/upgrades/HangarModuleWindow.h"
#include "game/customisation/upgrades/ModuleShop.h"
#include "game/shop/Shop.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(Modules);

namespace {

constexpr int JOIN_PRIORITY = 3;

}

void Modules::Describe(Fields& field)
{
    field.Required("animation", animation);
    field("outlineAlpha", outlineAlpha);
    field("modules", modules);
}

void Modules::OnWake()
{
    HangarModuleWindow::OnLevelChange += BIND(OnModuleLevelChanged);
    Dispatcher::Subscribe(EventId::TankJoinedBattle, BIND(OnTankJoinedBattle), JOIN_PRIORITY);
    // `broker` comes from Construct, which must have run before the component wakes.
    broker->Receive<PageChangedMessage>().Subscribe(BIND(OnPageChanged));
    broker->Receive<HangarUnitGeometryLoadedMessage>().Subscribe(BIND(OnGeometryLoaded));
    broker->Receive<UnitSelectedMessage>().Subscribe(BIND(OnUnitSelected));
    vehicleController = Object().GetInParents<VehicleController>();
}

void Modules::OnUpdate()
{
    if (activeModule && animation->IsPlaying())
        activeModule->SetOutlineAlpha(outlineAlpha);
}

void Modules::OnModuleLevelChanged(ModuleType type, int level)
{
    for (Module& part : modules) {
        const bool isBrowsed = part.type == type && part.level == level;
        // The browsed part is shown even if it is not owned: with level 1 owned and level 3
        // browsed, parts 1 and 3 of that module show, and only 3 is outlined.
        part.SetActive(isBrowsed || part.CheckOwnship(Shop::CurrentVehicleId()));
        part.SetOutline(isBrowsed);
        if (isBrowsed)
            activeModule = &part;
    }
}

void Modules::ShowModules(int unitId)
{
    for (const Module& part : modules)
        part.SetActive(part.CheckOwnship(unitId));
}

void Modules::OnPageChanged(const PageChangedMessage& message)
{
    if (message.activePageName == ModuleShop::PAGE_NAME) {
        animation->Play();
        return;
    }

    // The outline goes first, because the pointer dropped below is what leads to the outlined
    // part.
    if (activeModule)
        activeModule->SetOutline(false);
    activeModule = nullptr;
    animation->Stop();
    if (Shop::CurrentVehicle)
        ShowModules(Shop::CurrentVehicleId());
}

void Modules::OnGeometryLoaded(const HangarUnitGeometryLoadedMessage& message)
{
    ShowModules(message.hangarUnitId);
}

void Modules::OnUnitSelected(const UnitSelectedMessage& message)
{
    ShowModules(message.unitId);
}

void Modules::OnTankJoinedBattle(const EventInfo_I& player)
{
    // Ownership is read from this player's profile, so only the main vehicle reacts, and only when
    // the player who joined is its own.
    if (vehicleController && vehicleController->IsMain() && vehicleController->PlayerId() == player.int1)
        ShowModules(vehicleController->id);
}
