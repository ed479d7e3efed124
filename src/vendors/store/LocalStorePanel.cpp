#include "vendors/store/LocalStorePanel.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Touchable.h"

namespace vendors {

using namespace engine;

REGISTER_COMPONENT(LocalStorePanel);

void LocalStorePanel::Describe(Fields& field)
{
    field.Required("productTitle", productTitle);
    field.Required("productPrice", productPrice);
    field.Required("btnPay", btnPay);
    field.Required("btnCancel", btnCancel);
}

void LocalStorePanel::OnWake()
{
    btnPay->clicked += BIND(OnPay);
    btnCancel->clicked += BIND(OnCancel);
}

void LocalStorePanel::Show(const std::string& title, const std::string& priceLabel)
{
    productTitle->SetText(title);
    productPrice->SetText(priceLabel);
}

void LocalStorePanel::Lock()
{
    locked = true;
    btnPay->SetEnabled(false);
    btnCancel->SetEnabled(false);
}

void LocalStorePanel::OnPay(Ref<Touchable>)
{
    if (!std::exchange(locked, true))
        answered(true);
}

void LocalStorePanel::OnCancel(Ref<Touchable>)
{
    if (!std::exchange(locked, true))
        answered(false);
}

} // namespace vendors
