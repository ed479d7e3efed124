/*
 * Ties a catalogue entry to a store product by id, and asks the store about it anew on each call.
 */
#include "game/shop/catalogue/DirectInAppData.h"

#include "game/bank/iap/IapManager.h"
#include "game/core/json/JsonPrefs.h"

std::optional<DirectInAppData> DirectInAppData::CreateOrNull(const JsonPrefs& entry)
{
    std::string id = entry.ValueString("innapId");
    // An empty id makes no object, so an instance always starts with an id.
    return id.empty() ? std::nullopt : std::optional(DirectInAppData(std::move(id)));
}

bool DirectInAppData::IsAvailableFromStore() const
{
    // Either pointer may be null, and then the answer is false.
    const vendors::StoreController* store = IapManager::IsInitialized() ? IapManager::StoreController() : nullptr;
    const vendors::Product* product = store ? store->Products().WithID(inAppId) : nullptr;
    return product && product->availableToPurchase;
}
