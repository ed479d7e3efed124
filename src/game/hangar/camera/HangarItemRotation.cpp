/*
 * Spins the model on show in the hangar about the up axis. Broker messages decide which object is
 * selected, and Rotate turns it by the speed its caller passes. The hangar's start looks for a
 * model that is already active, unit messages replace it later, and page messages switch between
 * weapons and unit. Until that start, Rotate and page changes do nothing.
 */
#include "game/hangar/camera/HangarItemRotation.h"

#include "engine/content/Fields.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarPages.h"
#include "game/hangar/models/HangarVehicle.h"
#include "game/hangar/models/HangarVehiclesHolder.h"

REGISTER_COMPONENT(HangarItemRotation);

void HangarItemRotation::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
}

void HangarItemRotation::OnWake()
{
    instance = this;
    broker->Receive<AfterHangarInitMessage>().Subscribe(BIND(OnHangarStarted));
    broker->Receive<UnitSelectedMessage>().Subscribe(BIND(OnUnitSelected));
    broker->Receive<PageChangedMessage>().Subscribe(BIND(OnPageChanged));
}

void HangarItemRotation::OnHangarStarted()
{
    if (const Ref<HangarVehiclesHolder> holder = HangarVehiclesHolder::Instance()) {
        const auto& slots = holder->HangarVehicles();
        // With no active slot the id keeps its earlier value, and a zero id makes SelectItem
        // return without an error.
        const auto shown = std::ranges::find_if(slots, [](const auto& slot) { return slot->Object().IsActiveSelf(); });
        if (shown != slots.end())
            selectVehicleId = (*shown)->IdFromObjectName();
    }
    SelectItem();
    init = true;
}

void HangarItemRotation::OnUnitSelected(const UnitSelectedMessage& message)
{
    selectVehicleId = message.unitId;
    SelectItem();
}

void HangarItemRotation::OnPageChanged(const PageChangedMessage& message)
{
    if (!init)
        return;
    if (message.activePageName == HangarPages::DECAL_SHOP)
        selectItem = Weapons();
    else
        SelectItem();
}

void HangarItemRotation::SelectItem()
{
    const Ref<HangarVehiclesHolder> holder = HangarVehiclesHolder::Instance();
    if (!holder)
        return Logger::Error("[HangarItemRotation] HangarVehiclesHolder.Instance is null!");
    if (selectVehicleId == 0)
        return;

    if (const Ref<HangarVehicle> slot = holder->GetByIdOrDefault(selectVehicleId))
        selectItem = &slot->Object();
    else
        Logger::Error(fmt::format("[HangarItemRotation] Vehicle with id {} not found!", selectVehicleId));
}

void HangarItemRotation::Rotate(float speed)
{
    // The minus makes a positive speed lower the yaw: 30 degrees a second over 0.02 s takes 90 to
    // 89.4.
    if (init && selectItem)
        selectItem->SetEulerAngles(selectItem->EulerAngles() - Axis::UP * Time::Delta() * speed);
}
