/*
 * Drives the RuStore billing client for the purchase service and reports back through `callback`,
 * so Initialize must run before the other store calls. Products are fetched first, and then
 * purchases that the store lists as paid are reported as made. A purchase normally ends in
 * OnPaymentResult. If the player comes back to the game and no result follows within a set time,
 * the store's purchase list decides instead. `isPurchaseInProcess`, `checking` and the cancel
 * source `cts` keep those two paths apart.
 */
#include "game/bank/iap/RuStoreCrv.h"

#include "engine/async/Waits.h"
#include "engine/base/Format.h"
#include "engine/scene/Application.h"
#include "game/bank/iap/IapManager.h"
#include "game/core/logging/Log.h"
#include "game/server/ProfileInfo.h"

using namespace engine;
using namespace vendors;

namespace {

constexpr double STORE_PRICE_UNITS = 100; ///< The billing client gives prices in hundredths.

std::string Describe(const BillingError& error)
{
    return error.name + ", " + error.description;
}

/// The product id and the state, and never the token, which is the receipt.
std::string Describe(const StorePurchase& purchase)
{
    return Format("{0} - {1}", purchase.productId, EnumName(purchase.purchaseState));
}

} // namespace

RuStoreCrv::RuStoreCrv(BillingClient& client) : client(client) {}

// The focus and destroy events are static and outlive this object, so its handlers must be removed
// before it goes.
RuStoreCrv::~RuStoreCrv()
{
    Unhook();
}

void RuStoreCrv::Initialize(StoreCallback& storeCallback)
{
    if (!client.IsInitialized())
        client.Init({.account = [] {
            // The profile is looked up when the function is called, not when it is handed over;
            // without a profile the account is an empty string.
            const Ref<ProfileInfo> profile = ProfileInfo::Instance();
            return profile ? std::to_string(profile->profileId) : std::string();
        }});
    callback = &storeCallback;
    // Drops the handlers of an earlier Initialize, so that a second call does not leave each event
    // subscribed twice.
    Unhook();
    Application::focusChanged += BIND(OnFocusChanged);
    IapManager::OnDestroyEvent += BIND(OnPurchaseServiceDestroyed);
    hooked = true;
    RenewCancellation();
}

void RuStoreCrv::Unhook()
{
    if (!hooked)
        return;
    Application::focusChanged -= BIND(OnFocusChanged);
    IapManager::OnDestroyEvent -= BIND(OnPurchaseServiceDestroyed);
    hooked = false;
}

// Tokens taken from the old source stay cancelled for good, so a wait or a reply that belongs to
// the previous state stops, while later checks get a live token.
void RuStoreCrv::RenewCancellation()
{
    if (cts)
        cts->Cancel();
    cts = std::make_unique<CancelSource>();
}

// With `cts` null, CheckPurchasesStatusAsync returns at once until RenewCancellation makes a new
// source.
void RuStoreCrv::OnPurchaseServiceDestroyed()
{
    Unhook();
    if (cts)
        cts->Cancel();
    cts.reset();
}

// Both failures, a client that is not initialized and a failed request, are reported as
// PurchasingUnavailable; only the second carries the client's description.
void RuStoreCrv::RetrieveProducts(const std::vector<ProductDefinition>& products)
{
    if (!client.IsInitialized()) {
        Log::Error(Format("RuStoreCrv RuStoreBillingClient IsInitialized: {0}", false));
        callback->OnSetupFailed(InitializationFailureReason::PurchasingUnavailable, "");
        return;
    }
    std::vector<std::string> ids;
    ids.reserve(products.size());
    for (const ProductDefinition& product : products)
        ids.push_back(product.storeSpecificId);
    client.GetProducts(std::move(ids),
                       {this,
                        [this](const BillingError& error) {
                            Log::Error("RuStoreCrv GetProductsInStore error: " + Describe(error));
                            callback->OnSetupFailed(InitializationFailureReason::PurchasingUnavailable,
                                                    error.description);
                        }},
                       BIND(OnProducts));
}

void RuStoreCrv::OnProducts(const std::vector<StoreProduct>& products)
{
    std::vector<ProductDescription> described;
    for (const StoreProduct& product : products) {
        // The price is optional and is dereferenced below, so a product without one is left out
        // and the rest still go through.
        if (!product.price) {
            Log::Error(Format("RuStoreCrv product without a price: {0}", product.productId));
            continue;
        }
        // The price is converted to double before the division, so the fraction survives: 14950
        // becomes 149.5.
        described.push_back({product.productId,
                             {.localizedPriceString = product.priceLabel,
                              .localizedTitle = product.title,
                              .localizedDescription = product.description,
                              .isoCurrencyCode = product.currency,
                              .localizedPrice = static_cast<double>(*product.price) / STORE_PRICE_UNITS}});
    }
    // The service gets the products before the paid purchases are looked up, because those are
    // reported to it by product id.
    callback->OnProductsRetrieved(described);
    ConfirmPaidPurchasesAsync();
}

void RuStoreCrv::Purchase(const ProductDefinition& product, const std::string& developerPayload)
{
    // Stops a check still waiting on behalf of an earlier purchase before the flag marks this one
    // as running.
    RenewCancellation();
    isPurchaseInProcess = true;
    client.PurchaseProduct(product.storeSpecificId, 1, developerPayload,
                           {this,
                            [this, product](const BillingError& error) {
                                Log::Error("RuStoreCrv PurchaseProduct error: " + Describe(error));
                                callback->OnPurchaseFailed(
                                    {product.storeSpecificId, PurchaseFailureReason::Unknown, error.description});
                            }},
                           {this, [this, product](const PaymentResult& result) { OnPaymentResult(product, result); }});
}

void RuStoreCrv::OnPaymentResult(const ProductDefinition& product, const PaymentResult& result)
{
    // A result has arrived, so the focus check is called off; otherwise it could report the same
    // purchase a second time from the store's list.
    RenewCancellation();
    isPurchaseInProcess = false;
    switch (result.kind) {
    case PaymentResult::Kind::Success:
        // The subscription token is passed on as the receipt, with the purchase id as the
        // transaction.
        ReportMade(product.storeSpecificId, result.subscriptionToken, result.purchaseId);
        break;
    case PaymentResult::Kind::Cancelled:
        callback->OnPurchaseFailed({product.storeSpecificId, PurchaseFailureReason::UserCancelled, result.purchaseId});
        break;
    case PaymentResult::Kind::Failure:
        callback->OnPurchaseFailed({product.storeSpecificId, PurchaseFailureReason::Unknown,
                                    result.errorCode ? std::to_string(*result.errorCode) : ""});
        break;
    case PaymentResult::Kind::InvalidPaymentState:
        // The purchase service holds its lock until it hears of a purchase, so this is told as a failure.
        callback->OnPurchaseFailed({product.storeSpecificId, PurchaseFailureReason::Unknown, "Invalid payment state"});
        break;
    }
}

void RuStoreCrv::FinishTransaction(const ProductDefinition&, const std::string&) {}

void RuStoreCrv::OnFocusChanged(bool focused)
{
    // Losing focus does nothing. `checking` keeps quick switches to and fro from starting several
    // waits at once.
    if (focused && !checking)
        CheckPurchasesStatusAsync();
}

// Gives the store's own result time to arrive after the player returns. PURCHASE_CANCELLATION_TIME
// is in milliseconds: a value of 5000 would wait 5 seconds. Cancellation ends the wait as an
// exception, and `checking` is cleared on that path too, or no later focus change could start a
// check.
Task<> RuStoreCrv::CheckPurchasesStatusAsync()
{
    if (!cts || cts->IsCancelled() || !isPurchaseInProcess)
        co_return;
    const CancelToken token = cts->Token();
    checking = true;
    try {
        co_await Seconds(PURCHASE_CANCELLATION_TIME / 1000.0f, token);
    } catch (const Cancelled&) {
        checking = false;
        co_return;
    }
    checking = false;
    // The state may have changed during the wait, so it is tested again before the store is asked.
    if (token.IsCancelled() || !isPurchaseInProcess)
        co_return;
    client.GetPurchases(
        {this, [](const BillingError& error) { Log::Error("RuStoreCrv GetPurchases error: " + Describe(error)); }},
        {this, [this, token](const std::vector<StorePurchase>& purchases) {
             // The list arrives later still; if a result or a new purchase has renewed the source
             // meanwhile, the list is out of date and ignored.
             if (!token.IsCancelled())
                 FinalizePurchases(purchases);
         }});
}

// An invoice still unpaid after the wait is reported as declined. Given A in INVOICE_CREATED and B
// in PAID, A fails here, while B is passed over and left to the fresh list that
// ConfirmPaidPurchasesAsync requests.
void RuStoreCrv::FinalizePurchases(const std::vector<StorePurchase>& purchases)
{
    for (const StorePurchase& purchase : purchases) {
        if (purchase.purchaseState != PurchaseState::INVOICE_CREATED)
            continue;
        Logger::Warning("RuStoreCrv INVOICE_CREATED: " + Describe(purchase));
        callback->OnPurchaseFailed(
            {purchase.productId, PurchaseFailureReason::PaymentDeclined, "Canceled by await ruStore callback time"});
    }
    ConfirmPaidPurchasesAsync();
}

// An error here is dropped silently, and nothing is reported as made.
void RuStoreCrv::ConfirmPaidPurchasesAsync()
{
    client.GetPurchases({this, [](const BillingError&) {}}, BIND(ReportPaid));
}

void RuStoreCrv::ReportPaid(const std::vector<StorePurchase>& purchases)
{
    for (const StorePurchase& purchase : purchases) {
        if (purchase.purchaseState != PurchaseState::PAID)
            continue;
        Logger::Warning("RuStoreCrv purchased not confirmed: " + Describe(purchase));
        ReportMade(purchase.productId, purchase.subscriptionToken, purchase.purchaseId);
    }
}

// Shared by direct results and paid purchases found in the list, so `purchaseMade`, when set, runs
// for both, before the service hears of the purchase.
void RuStoreCrv::ReportMade(const std::string& productId, const std::string& token, const std::string& purchaseId)
{
    if (purchaseMade)
        purchaseMade();
    callback->OnPurchaseSucceeded(productId, token, purchaseId);
}
