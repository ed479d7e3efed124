#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Enum.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vendors {

/// What the store's billing client says when an operation fails.
struct BillingError {
    std::string name;
    std::string description;
};

/// A product as the store sells it. Prices are in hundredths of the currency.
struct StoreProduct {
    std::string productId;
    std::string title;
    std::string description;
    std::optional<std::int64_t> price;
    std::string priceLabel;
    std::string currency;
};

/// INVOICE_CREATED: the payment sheet was opened; PAID: the money is taken and the game has not had the purchase yet;
/// CONFIRMED: the game has had it; CANCELLED: it came to nothing.
NAMED_ENUM(PurchaseState, INVOICE_CREATED, PAID, CONFIRMED, CANCELLED);

/// One purchase of the player's, as the store lists it.
struct StorePurchase {
    std::string purchaseId;
    std::string productId;
    PurchaseState purchaseState = PurchaseState::INVOICE_CREATED;
    /// The proof of payment, for a paid purchase that is handed over; empty otherwise.
    std::string subscriptionToken;
};

/// How a payment sheet ended.
struct PaymentResult {
    NAMED_ENUM(Kind, Success, Cancelled, Failure, InvalidPaymentState);

    Kind kind = Kind::Failure;
    std::string purchaseId;
    std::string productId;
    std::string subscriptionToken; ///< Only for a success.
    std::optional<int> errorCode;  ///< Only for a failure, and not always.
};

/// What the game tells the billing client once, before its first operation.
struct BillingConfig {
    /// The player who pays for a purchase, asked as the purchase starts.
    std::function<std::string()> account;
};

/// The store's billing client. Every operation answers on a later frame, on the main thread, through exactly one of its
/// two handlers; the handlers are skipped once their receiver is gone.
class BillingClient {
public:
    using ErrorHandler = engine::Delegate<const BillingError&>;

    /// The local store of `content/vendors/LocalStore.yaml`, which shows its own payment panel and tells the game
    /// server of every payment before it tells the game. See the settings "store.answer", "store.start" and
    /// "store.key".
    static BillingClient& Get();

    virtual ~BillingClient() = default;

    virtual bool IsInitialized() const = 0;
    /// Fails only as "store.start=fail" asks; the client then stays uninitialised.
    virtual bool Init(BillingConfig config) = 0;

    /// Ids that the store does not sell are left out of the list.
    virtual void GetProducts(std::vector<std::string> productIds, ErrorHandler onError,
                             engine::Delegate<const std::vector<StoreProduct>&> onList) = 0;
    virtual void PurchaseProduct(std::string productId, int quantity, std::string developerPayload,
                                 ErrorHandler onError, engine::Delegate<const PaymentResult&> onResult) = 0;
    /// A paid purchase that a list shows is handed over to the game by that list.
    virtual void GetPurchases(ErrorHandler onError, engine::Delegate<const std::vector<StorePurchase>&> onList) = 0;
};

} // namespace vendors
