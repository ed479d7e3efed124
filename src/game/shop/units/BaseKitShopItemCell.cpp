/*
 * Adds a countdown to a unit's cell. Setting an item looks up the base kit that sells the unit,
 * which decides whether the label shows at all; after that, each timer tick of the hangar rewrites
 * the label from the kit's end time and the game's corrected clock.
 */
#include "game/shop/units/BaseKitShopItemCell.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/bank/kits/BaseKitModel.h"
#include "game/bank/kits/KitsManager.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/Clock.h"
#include "game/startup/GameData.h"

REGISTER_COMPONENT(BaseKitShopItemCell);

void BaseKitShopItemCell::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    Inject<VehicleShopItemCell>(*this);
    broker = globalBroker;
}

void BaseKitShopItemCell::Describe(Fields& field)
{
    VehicleShopItemCell::Describe(field);
    field("lblTimeRemains", lblTimeRemains);
}

void BaseKitShopItemCell::OnWake()
{
    broker->Receive<HangarTimerTickMessage>().Subscribe(BIND(UpdateTimeRemains));
}

void BaseKitShopItemCell::Set(const std::shared_ptr<IShopItemData>& item)
{
    VehicleShopItemCell::Set(item);
    const Ref<KitsManager> kits = KitsManager::Instance();
    if (kits && item)
        SetKit(kits->BaseKitOfUnit(item->Id()));
}

void BaseKitShopItemCell::SetKit(std::shared_ptr<BaseKitModel> kit)
{
    baseKitModel = std::move(kit);
    InfinityCheck();
    // Writes the time at once, so that the label does not wait for the next tick.
    UpdateTimeRemains();
}

void BaseKitShopItemCell::InfinityCheck()
{
    if (baseKitModel && lblTimeRemains)
        lblTimeRemains->Object().SetActive(!baseKitModel->Infinite());
}

void BaseKitShopItemCell::UpdateTimeRemains()
{
    // Ticks can arrive before the cell has a kit, and an infinite kit has no end to count to. With
    // an end at 1000 and the clock at 940, the label gets 60 seconds.
    if (baseKitModel && lblTimeRemains && !baseKitModel->Infinite())
        lblTimeRemains->SetText(
            Clock::GetTimerString(ToInt(baseKitModel->AvailableTo() - GameData::CorrectedCurrentTimeStamp())));
}
