/*
 * Runs the details page on top of BaseKitPage, which holds the model and calls back into the
 * overrides here. Each model update reaches UpdateElements, which lets the base redraw first and
 * then fills in prices, phrase, profit and purchase count. The buttons are hooked while the page
 * is enabled, and OnBuy hands the kit's item id to the IapManager with a callback that leaves for
 * the main menu.
 */
#include "game/bank/kits/BaseKitInfoPage.h"

#include "engine/base/Format.h"
#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Touchable.h"
#include "game/bank/iap/IapManager.h"
#include "game/bank/kits/BaseKitModel.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/prices/PriceLocalizationAgent.h"

REGISTER_COMPONENT(BaseKitInfoPage);

void BaseKitInfoPage::Describe(Fields& field)
{
    BaseKitPage::Describe(field);
    field("btnExit", btnExit);
    field("lblMainText", lblMainText);
    field("lblOldPriceValue", lblOldPriceValue);
    field("lblNewPriceValue", lblNewPriceValue);
    field("lblPurchaseCount", lblPurchaseCount);
    field("lblProfit", lblProfit);
}

void BaseKitInfoPage::OnEnable()
{
    // Removing the handler before adding it keeps a single subscription even if the page is
    // enabled twice with no disable between, so one press does not start two purchases.
    if (btn) {
        btn->clicked -= BIND(OnBuy);
        btn->clicked += BIND(OnBuy);
    }
    if (btnExit) {
        btnExit->clicked -= BIND(OnExitClicked);
        btnExit->clicked += BIND(OnExitClicked);
    }
}

void BaseKitInfoPage::OnDisable()
{
    if (btn)
        btn->clicked -= BIND(OnBuy);
    if (btnExit)
        btnExit->clicked -= BIND(OnExitClicked);
}

void BaseKitInfoPage::Show()
{
    if (btnExit) {
        btnExit->clicked -= BIND(OnExit);
        btnExit->clicked += BIND(OnExit);
    }
    UpdateElements();
}

void BaseKitInfoPage::Hide()
{
    if (btnExit)
        btnExit->clicked -= BIND(OnExit);
}

void BaseKitInfoPage::UpdateElements()
{
    BaseKitPage::UpdateElements();
    // The base method returns early without a model, but control still comes back here, so the
    // check is needed again before the model is read.
    if (!baseKitModel)
        return;
    UpdatePrices();
    if (lblMainText)
        lblMainText->SetText(std::string(TEXT_BASE_COLOR_PREFIX) + baseKitModel->GetCurrentLocalizedPhrase());
    if (lblProfit) {
        // A profit of 0 or less hides the label; 25 shows "SALE 25%".
        lblProfit->Object().SetActive(baseKitModel->Profit() >= 1);
        lblProfit->SetText(Format("SALE {0}%", baseKitModel->Profit()));
    }
    UpdatePurchaseCount();
}

void BaseKitInfoPage::UpdatePrices()
{
    if (lblNewPriceValue)
        lblNewPriceValue->SetText(
            PriceLocalizationAgent::GetLocalizedString(baseKitModel->ItemId(), *lblNewPriceValue));
    if (!lblOldPriceValue)
        return;
    const std::string& former = baseKitModel->FakeItemId();
    // Most of the label's state hangs on the id: an empty one hides it, and no price is asked for.
    lblOldPriceValue->Object().SetActive(!former.empty());
    if (!former.empty())
        lblOldPriceValue->SetText(PriceLocalizationAgent::GetLocalizedString(former, *lblOldPriceValue));
}

void BaseKitInfoPage::UpdatePurchaseCount()
{
    if (!lblPurchaseCount)
        return;
    // The count is for kits whose unit id is 0; a maximum of 3 gives "3" and the localized word
    // for pieces.
    const bool withUnit = baseKitModel->UnitId() != 0;
    lblPurchaseCount->Object().SetActive(!withUnit);
    if (!withUnit)
        lblPurchaseCount->SetText(Format("{0} {1}", baseKitModel->MaxPurchaseCount(), Localizer::GetText("pieces")));
}

void BaseKitInfoPage::OnBuy()
{
    const Ref<IapManager> iap = IapManager::Instance();
    if (!baseKitModel || !iap)
        return;
    // The indicator goes up before the purchase is asked for, so a callback that came at once
    // would still find it up and take it down.
    if (corvaneSplashScreen)
        corvaneSplashScreen->SetActiveWaitingIndicator(true);
    // A refused or failed purchase hides the indicator itself and leaves the page open.
    iap->BuyProductId(baseKitModel->ItemId(), {this, [this] {
                                                   GUIPager::ToMainMenu();
                                                   if (corvaneSplashScreen)
                                                       corvaneSplashScreen->SetActiveWaitingIndicator(false);
                                               }});
}

void BaseKitInfoPage::OnExitClicked()
{
    GUIPager::Back();
}

void BaseKitInfoPage::OnExit()
{
    // From here on model updates no longer redraw this page, though baseKitModel stays set; a
    // later Initialize follows a model again.
    Unfollow();
    GUIPager::Back();
}

void BaseKitInfoPage::TimeIsUp()
{
    // The base has the kit deleted first, and then the page leaves, as there is nothing left on it
    // to buy.
    BaseKitPage::TimeIsUp();
    GUIPager::SetActivePage(GUIPager::MAIN_MENU, true);
}
