#pragma once

#include "engine/base/Ref.h"
#include "vendors/store/Purchasing.h"

class IMailRuData;

/// The store module of this game: it registers the store "RuStore", which `RuStoreCrv` drives.
class CorvanePurchasingModule : public vendors::StoreModule {
public:
    static constexpr const char* STORE_NAME = "RuStore";

    void Configure(vendors::StoreRegistry& registry) override;

    /// The games launcher's player, who is told of every purchase that the store reports as made.
    void SetMailRuData(engine::Ref<IMailRuData> source) { mailRuData = source; }

private:
    engine::Ref<IMailRuData> mailRuData;
};
