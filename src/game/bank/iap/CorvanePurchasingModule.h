#pragma once

#include "engine/base/Ref.h"
#include "vendors/store/Purchasing.h"

class IMailRuData;

/// The store module of this game: it registers the store "RuStore", which `RuStoreCrv` drives.
class CorvanePurchasingModule : public vendors::StoreModule {
public:
    static constexpr const char* STORE_NAME = "RuStore";

    void Configure(vendors::StoreRegistry& registry) override;

    /// For the games platform's launcher; the store of this game reads nothing of it.
    void SetMailRuDataSource(engine::Ref<IMailRuData> source) { mailRuData = source; }

private:
    engine::Ref<IMailRuData> mailRuData;
};
