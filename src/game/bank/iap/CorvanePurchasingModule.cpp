/*
 * Builds the `RuStoreCrv` driver, makes it tell the launcher's player, if there is one, of
 * purchases made, and registers it.
 */
#include "game/bank/iap/CorvanePurchasingModule.h"

#include "game/bank/iap/RuStoreCrv.h"
#include "game/social/IMailRuData.h"

void CorvanePurchasingModule::Configure(vendors::StoreRegistry& registry)
{
    auto store = std::make_unique<RuStoreCrv>(vendors::BillingClient::Get());
    store->SetPurchaseMade([data = mailRuData] {
        if (data)
            data->OnSuccessPurchase();
    });
    registry.RegisterStore(STORE_NAME, std::move(store));
}
