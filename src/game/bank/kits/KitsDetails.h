#pragma once

#include "game/Engine.h"

#include <memory>

class BaseKitInfoPage;
class BaseKitInfoPageWithoutUnit;
class BaseKitModel;
class GoldKitDetails;
class NewbieKitModel;
class VehicleKitDetails;
class VipKitDetails;

/// Holds the kits' details windows of the hangar and opens the one that a kit needs.
class KitsDetails : public Component {
public:
    static constexpr const char* BASEKIT_PAGENAME = "BaseKit_details";
    static constexpr const char* BASEKIT_WITHOUTUNIT_PAGENAME = "BaseKitWithoutUnit";

    static Ref<KitsDetails> Instance() { return instance; }

    void Describe(Fields& field) override;

    /// Opens the kit's own page; only the three known kits fill a window there.
    static void Show(const std::shared_ptr<NewbieKitModel>& model);
    static void Show(const std::shared_ptr<BaseKitModel>& model);

private:
    void OnWake() override;
    void OnDestroy() override;

    static inline Ref<KitsDetails> instance;

    Ref<VipKitDetails> _vipKitOffer;
    Ref<GoldKitDetails> _goldKitOffer;
    Ref<VehicleKitDetails> _vehicleKitOffer;
    Ref<BaseKitInfoPage> _baseKitOffer;
    Ref<BaseKitInfoPageWithoutUnit> _baseKitOfferWithoutUnit;
};
