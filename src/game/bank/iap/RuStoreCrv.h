#pragma once

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/base/Tracked.h"
#include "vendors/store/BillingClient.h"
#include "vendors/store/Purchasing.h"

#include <memory>
#include <vector>

/// The store "RuStore" on the store's billing client. It talks to the client in store-specific ids, turns each
/// payment into a report to the purchase service, and hands over purchases whose result was lost while the game was
/// in the background.
class RuStoreCrv : public engine::Tracked, public vendors::StoreInterface {
public:
    static constexpr int PURCHASE_CANCELLATION_TIME = 5000; ///< In ms after the game has its focus back.

    explicit RuStoreCrv(vendors::BillingClient& client);
    ~RuStoreCrv() override;

    void Initialize(vendors::StoreCallback& callback) override;
    void RetrieveProducts(const std::vector<vendors::ProductDefinition>& products) override;
    void Purchase(const vendors::ProductDefinition& product, const std::string& developerPayload) override;
    /// The store settles a purchase when it hands it over, so there is nothing left to do.
    void FinishTransaction(const vendors::ProductDefinition& product, const std::string& transactionId) override;

    bool IsPurchaseInProcess() const { return isPurchaseInProcess; }

    /// Called whenever the store reports a purchase as made, before the purchase service hears of it.
    void SetPurchaseMade(std::function<void()> hook) { purchaseMade = std::move(hook); }

private:
    /// A game back in the foreground gets its focus back too, and then asks the store about a purchase in process.
    void OnFocusChanged(bool focused);
    void OnPurchaseServiceDestroyed();
    void Unhook();
    void RenewCancellation();

    void OnProducts(const std::vector<vendors::StoreProduct>& products);
    void OnPaymentResult(const vendors::ProductDefinition& product, const vendors::PaymentResult& result);
    engine::Task<> CheckPurchasesStatusAsync();
    void FinalizePurchases(const std::vector<vendors::StorePurchase>& purchases);
    void ConfirmPaidPurchasesAsync();
    void ReportPaid(const std::vector<vendors::StorePurchase>& purchases);
    void ReportMade(const std::string& productId, const std::string& token, const std::string& purchaseId);

    vendors::BillingClient& client;
    vendors::StoreCallback* callback = nullptr;
    std::unique_ptr<engine::CancelSource> cts;
    bool isPurchaseInProcess = false;
    bool hooked = false;
    std::function<void()> purchaseMade;
    bool checking = false; ///< One wait at a time, for a return that brings both notices.
};
