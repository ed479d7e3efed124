#pragma once

#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vendors {

// The platform's purchase service: it keeps the game's products by id and by their ids in a store, drives the store
// modules that register under a store's name, reports to one listener and keeps a purchase pending until the game
// confirms it.

NAMED_ENUM(ProductKind, Consumable, NonConsumable, Subscription);
NAMED_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable);
NAMED_ENUM(PurchaseFailureReason, UserCancelled, PaymentDeclined, Unknown);
/// Pending keeps a purchase open in the store until `StoreController::ConfirmPendingPurchase`.
NAMED_ENUM(PurchaseProcessingResult, Complete, Pending);

/// A product as the game configures it: its own id, and the id that the store knows it by.
struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductKind kind = ProductKind::Consumable;
};

/// What the store tells of a product, in the player's language and money.
struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
};

/// A product that the store returned, by its store-specific id.
struct ProductDescription {
    std::string storeSpecificId;
    ProductMetadata metadata;
};

/// A configured product. The store's answer fills the metadata and, for the purchase being handed over, the receipt.
struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    std::string receipt;
    std::string transactionId;
};

struct PurchaseFailureDescription {
    std::string productId; ///< The store-specific id.
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

/// How a store reports to the service.
class StoreCallback {
public:
    virtual ~StoreCallback() = default;

    virtual void OnProductsRetrieved(const std::vector<ProductDescription>& products) = 0;
    virtual void OnPurchaseSucceeded(const std::string& storeSpecificId, const std::string& receipt,
                                     const std::string& transactionId) = 0;
    virtual void OnPurchaseFailed(const PurchaseFailureDescription& failure) = 0;
    virtual void OnSetupFailed(InitializationFailureReason reason, const std::string& message) = 0;
};

/// A store, as a module registers it: four operations, each reported through the callback.
class StoreInterface {
public:
    virtual ~StoreInterface() = default;

    virtual void Initialize(StoreCallback& callback) = 0;
    virtual void RetrieveProducts(const std::vector<ProductDefinition>& products) = 0;
    virtual void Purchase(const ProductDefinition& product, const std::string& developerPayload) = 0;
    virtual void FinishTransaction(const ProductDefinition& product, const std::string& transactionId) = 0;
};

/// Where a module puts its stores.
class StoreRegistry {
public:
    virtual ~StoreRegistry() = default;
    virtual void RegisterStore(const std::string& name, std::unique_ptr<StoreInterface> store) = 0;
};

/// A package that brings one or more stores.
class StoreModule {
public:
    virtual ~StoreModule() = default;
    virtual void Configure(StoreRegistry& registry) = 0;
};

/// The products to sell and the module that sells them. The first store that the module registers is used.
class PurchaseConfiguration {
public:
    explicit PurchaseConfiguration(std::unique_ptr<StoreModule> module) : module(std::move(module)) {}

    /// Ids by store name; the store uses `id` where the map has no entry for it, or there is no map.
    void AddProduct(std::string id, ProductKind kind,
                    std::optional<engine::OrderedMap<std::string, std::string>> storeSpecificIds = std::nullopt);

    std::unique_ptr<StoreModule> module;
    struct Entry {
        std::string id;
        ProductKind kind;
        std::optional<engine::OrderedMap<std::string, std::string>> storeSpecificIds;
    };
    std::vector<Entry> products;
};

/// The products once the store has answered.
class ProductCollection {
public:
    /// By the game's id or the store-specific one; null for neither.
    const Product* WithID(const std::string& id) const;
    const Product* WithStoreSpecificID(const std::string& id) const;
    const std::vector<Product>& All() const { return all; }

    /// Filled by the service.
    std::vector<Product> all;
};

class StoreController {
public:
    virtual ~StoreController() = default;

    virtual const ProductCollection& Products() const = 0;
    virtual void InitiatePurchase(const Product& product, const std::string& developerPayload = {}) = 0;
    /// Ends a purchase that the listener left pending; later reports of its transaction are settled without it.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

/// The stores' own extra operations. The stores of this game have none.
class StoreExtensions {
public:
    virtual ~StoreExtensions() = default;
};

/// Whom the service reports to. All calls come on the main thread.
class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;

    virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& purchased) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

/// The service itself. One runs at a time; a new initialisation drops the previous one.
class PurchaseService {
public:
    /// The listener must outlive the service, or call `Shutdown` before it goes.
    static void Initialize(PurchaseListener& listener, PurchaseConfiguration configuration);
    static void Shutdown();
};

/// The platform's service layer, which the purchase service stands on.
namespace PlatformServices {

/// Starts it unless it has been; it becomes ready on a later frame.
void Start();
bool IsInitializing();
bool IsStarted();

} // namespace PlatformServices

} // namespace vendors
