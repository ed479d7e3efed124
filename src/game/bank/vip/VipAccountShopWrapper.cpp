/*
 * Publishes one VipShopOpenMessage when the component starts, or nothing if it was given no
 * broker.
 */
#include "game/bank/vip/VipAccountShopWrapper.h"

#include "engine/content/ComponentType.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"

REGISTER_COMPONENT(VipAccountShopWrapper);

void VipAccountShopWrapper::OnStart()
{
    if (broker)
        broker->Publish(VipShopOpenMessage{});
}
