#include "game/bank/iap/CorvanePurchasingModule.h"

#include "game/bank/iap/RuStoreCrv.h"
#include "game/social/IMailRuData.h"

void CorvanePurchasingModule::Configure(vendors::StoreRegistry& registry)
{
    registry.RegisterStore(STORE_NAME, std::make_unique<RuStoreCrv>(vendors::BillingClient::Get()));
}
