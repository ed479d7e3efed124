/*
 * Switches the hangar to a kit's details page and hands the model to the window on it. The static
 * Show calls reach the windows through the first component that woke, and they change the page
 * before looking for it, so the page is requested even when no component is registered.
 */
#include "game/bank/kits/KitsDetails.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "game/bank/kits/BaseKitInfoPageWithoutUnit.h"
#include "game/bank/kits/BaseKitModel.h"
#include "game/bank/kits/NewbieKitModel.h"
#include "game/bank/kits/NewbieKitsDetails.h"
#include "game/ui/pages/GUIPager.h"

REGISTER_COMPONENT(KitsDetails);

void KitsDetails::Describe(Fields& field)
{
    field("_vipKitOffer", _vipKitOffer);
    field("_goldKitOffer", _goldKitOffer);
    field("_vehicleKitOffer", _vehicleKitOffer);
    field("_baseKitOffer", _baseKitOffer);
    field("_baseKitOfferWithoutUnit", _baseKitOfferWithoutUnit);
}

void KitsDetails::OnWake()
{
    if (!instance)
        instance = this;
}

void KitsDetails::OnDestroy()
{
    // A second component that never became the instance must not clear the first one's
    // registration.
    if (instance == this)
        instance = nullptr;
}

void KitsDetails::Show(const std::shared_ptr<NewbieKitModel>& model)
{
    if (!model)
        return;
    GUIPager::SetActivePage(model->Page(), true, true);
    if (!instance)
        return;
    const std::string& id = model->ItemId();
    Ref<NewbieKitsDetails> window;
    if (id == "corvane.vip_kit")
        window = instance->_vipKitOffer;
    else if (id == "corvane.gold_kit")
        window = instance->_goldKitOffer;
    else if (id == "corvane.vehicle_kit")
        window = instance->_vehicleKitOffer;
    if (window)
        window->Show(model);
}

void KitsDetails::Show(const std::shared_ptr<BaseKitModel>& model)
{
    if (!model)
        return;
    // Unit id 0 means a kit without a unit. The same flag picks both the page name and the window,
    // so the two stay in step.
    const bool withUnit = model->UnitId() != 0;
    GUIPager::SetActivePage(withUnit ? BASEKIT_PAGENAME : BASEKIT_WITHOUTUNIT_PAGENAME);
    if (!instance)
        return;
    const Ref<BaseKitInfoPage> page =
        withUnit ? instance->_baseKitOffer : Ref<BaseKitInfoPage>(instance->_baseKitOfferWithoutUnit);
    if (page)
        page->Initialize({model});
}
