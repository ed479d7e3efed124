/*
 * Stands between a game's listener and one store, matching the store's reports to products by
 * store-specific id. `Initialize` builds the service, lets the module register a store and then
 * starts it; the store answers through the callbacks. A purchase goes from the store to
 * `ProcessPurchase`, then either straight to `Settle` or through `pending` until it is confirmed.
 * The service layer further down keeps two flags of its own and does not touch purchases.
 */
#include "vendors/store/Purchasing.h"

#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/base/Logger.h"
#include "engine/base/Tracked.h"

#include <fmt/format.h>

#include <set>

namespace vendors {
namespace {

using namespace engine;

/// The running service: the store of its module, the products, and the transactions that it has handed to the
/// listener, so that a store which reports one twice does not have it processed twice.
class RunningService final : public StoreCallback,
                             public StoreController,
                             public StoreExtensions,
                             public StoreRegistry {
public:
    RunningService(PurchaseListener& listener, std::vector<Product> configured) : listener(listener)
    {
        collection.all = std::move(configured);
    }

    // Keeps the first store, with its name for the lookup of ids in `Start`. A later one is
    // destroyed when the call returns, so a module must not hold on to a pointer to it.
    void RegisterStore(const std::string& name, std::unique_ptr<StoreInterface> registered) override
    {
        if (!store) {
            storeName = name;
            store = std::move(registered);
        }
    }

    void Start(const PurchaseConfiguration& configuration)
    {
        if (!store)
            return listener.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                               "The module registered no store");
        // `Initialize` built the collection from these entries in this order, so one index serves
        // both. For a store named "shop", an entry "gems" with {"shop": "gems_1"} gets "gems_1";
        // without a map, or without a "shop" key, it gets "gems".
        for (std::size_t index = 0; index < configuration.products.size(); ++index) {
            const auto& ids = configuration.products[index].storeSpecificIds;
            const std::string* own = ids ? ids->Find(storeName) : nullptr;
            collection.all[index].definition.storeSpecificId = own ? *own : collection.all[index].definition.id;
        }
        store->Initialize(*this);
        std::vector<ProductDefinition> definitions;
        definitions.reserve(collection.all.size());
        for (const Product& product : collection.all)
            definitions.push_back(product.definition);
        store->RetrieveProducts(definitions);
    }

    void OnProductsRetrieved(const std::vector<ProductDescription>& described) override
    {
        for (const ProductDescription& description : described) {
            Product* product = FindByStoreId(description.storeSpecificId);
            if (!product) {
                Logger::Warning(fmt::format("The store described '{}', which is no product of the game",
                                            description.storeSpecificId));
                continue;
            }
            product->metadata = description.metadata;
            product->availableToPurchase = true;
        }
        // Later answers only refresh the products above; the listener is told of the start once.
        if (initialized)
            return;
        // One described product is enough: with three configured and one described, the service
        // starts and the other two stay unavailable. With none, `initialized` stays false, so a
        // later answer can still succeed.
        if (std::ranges::none_of(collection.all, &Product::availableToPurchase))
            return listener.OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        initialized = true;
        listener.OnInitialized(*this, *this);
    }

    void OnPurchaseSucceeded(const std::string& storeSpecificId, const std::string& receipt,
                             const std::string& transactionId) override
    {
        Product* product = FindByStoreId(storeSpecificId);
        if (!product)
            return Logger::Error(
                fmt::format("The store reported a purchase of '{}', which is no product of the game", storeSpecificId));
        // The listener has already dealt with this transaction, so the store is only told again
        // that it is finished.
        if (settled.contains(transactionId)) {
            store->FinishTransaction(product->definition, transactionId);
            return;
        }
        if (pending.contains(transactionId))
            return;
        // Written before the call, because the listener reads them from the product, and `Settle`
        // and a later confirmation take the transaction id from it.
        product->receipt = receipt;
        product->transactionId = transactionId;
        if (listener.ProcessPurchase(*product) == PurchaseProcessingResult::Complete)
            Settle(*product);
        else
            pending.insert(transactionId);
    }

    void OnPurchaseFailed(const PurchaseFailureDescription& failure) override
    {
        Product* product = FindByStoreId(failure.productId);
        if (!product)
            return Logger::Error(fmt::format("The store reported a failed purchase of '{}', which is no product of "
                                             "the game: {}",
                                             failure.productId, failure.message));
        listener.OnPurchaseFailed(*product, failure.reason);
    }

    void OnSetupFailed(InitializationFailureReason reason, const std::string& message) override
    {
        // Once the listener holds the controller, a late setup failure is dropped.
        if (initialized)
            return;
        if (message.empty())
            listener.OnInitializeFailed(reason);
        else
            listener.OnInitializeFailed(reason, message);
    }

    const ProductCollection& Products() const override { return collection; }

    void InitiatePurchase(const Product& product, const std::string& developerPayload) override
    {
        store->Purchase(product.definition, developerPayload);
    }

    void ConfirmPendingPurchase(const Product& product) override
    {
        // The erase is also the check: a second confirmation finds nothing and is ignored. The id
        // enters `pending` only after `ProcessPurchase` has returned, so a confirmation from
        // inside that call has no effect.
        if (pending.erase(product.transactionId) > 0)
            Settle(product);
    }

private:
    // `collection` itself is not const, so the cast only undoes the constness of the lookup. The
    // pointer stays valid because the vector is not resized after the constructor.
    Product* FindByStoreId(const std::string& id) { return const_cast<Product*>(collection.WithStoreSpecificID(id)); }

    void Settle(const Product& product)
    {
        // Recorded before the store is called, so that a report of the same transaction from
        // within that call finds it settled.
        settled.insert(product.transactionId);
        store->FinishTransaction(product.definition, product.transactionId);
    }

    PurchaseListener& listener;
    std::string storeName;
    std::unique_ptr<StoreInterface> store;
    ProductCollection collection;
    std::set<std::string> pending;
    std::set<std::string> settled;
    bool initialized = false;
};

std::unique_ptr<RunningService> running;
std::unique_ptr<StoreModule> runningModule;

/// The service layer becomes ready a frame after it is started.
class ServiceLayer final : public Tracked {
public:
    void Start()
    {
        if (started)
            return;
        started = true;
        initializing = true;
        BecomeReady();
    }

    bool started = false;
    bool initializing = false;

private:
    Task<> BecomeReady()
    {
        // `Start` has set both flags by now: `started` stays true, while `initializing` falls on
        // the next frame.
        co_await NextFrame();
        initializing = false;
    }
};

ServiceLayer& Layer()
{
    static ServiceLayer layer;
    return layer;
}

} // namespace

void PurchaseConfiguration::AddProduct(std::string id, ProductKind kind,
                                       std::optional<OrderedMap<std::string, std::string>> storeSpecificIds)
{
    products.push_back({std::move(id), kind, std::move(storeSpecificIds)});
}

const Product* ProductCollection::WithID(const std::string& id) const
{
    const auto found = std::ranges::find(all, id, [](const Product& product) { return product.definition.id; });
    // The game's own id wins; store ids are searched only when no `id` matches.
    return found == all.end() ? WithStoreSpecificID(id) : &*found;
}

const Product* ProductCollection::WithStoreSpecificID(const std::string& id) const
{
    const auto found =
        std::ranges::find(all, id, [](const Product& product) { return product.definition.storeSpecificId; });
    return found == all.end() ? nullptr : &*found;
}

void PurchaseService::Initialize(PurchaseListener& listener, PurchaseConfiguration configuration)
{
    Shutdown();
    std::vector<Product> products;
    products.reserve(configuration.products.size());
    // The store-specific id begins as the game's own; `Start` replaces it once the store's name is
    // known.
    for (const PurchaseConfiguration::Entry& entry : configuration.products)
        products.push_back({.definition = {entry.id, entry.id, entry.kind}});
    running = std::make_unique<RunningService>(listener, std::move(products));
    runningModule = std::move(configuration.module);
    // Without a module no store is registered, and `Start` reports `PurchasingUnavailable`.
    if (runningModule)
        runningModule->Configure(*running);
    running->Start(configuration);
}

void PurchaseService::Shutdown()
{
    // The service owns the store, so the store is destroyed before the module that registered it.
    running.reset();
    runningModule.reset();
}

namespace PlatformServices {

void Start()
{
    Layer().Start();
}

bool IsInitializing()
{
    return Layer().initializing;
}

bool IsStarted()
{
    return Layer().started;
}

} // namespace PlatformServices

} // namespace vendors
