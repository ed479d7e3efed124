/*
 * Starts the store, passes purchase requests to it and handles its answers. OnStart launches a
 * wait for the platform services and the server data, and then the product catalog is registered
 * with the purchase service, which answers through OnInitialized or OnInitializeFailed.
 * BuyProductId takes the `isProcessContinous` lock and stores the buyer's callback;
 * ProcessPurchase and OnPurchaseFailed release the lock again. The store can also hand over
 * purchases that no BuyProductId call of this run began, so the callback is matched by product id.
 */
#include "game/bank/iap/IapManager.h"

#include "engine/async/Waits.h"
#include "engine/base/Format.h"
#include "engine/content/ComponentType.h"
#include "engine/scene/Time.h"
#include "game/bank/iap/CorvanePurchasingModule.h"
#include "game/bank/products/CorvaneProduct.h"
#include "game/core/logging/DT.h"
#include "game/core/logging/Log.h"
#include "game/server/ProfileInfo.h"
#include "game/server/pages/ExternalRedirectService.h"
#include "game/services/analytics/AFInAppEvents.h"
#include "game/services/analytics/AnalyticsItemParameters.h"
#include "game/services/analytics/AppsFlyerImpl.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/GameData.h"
#include "game/startup/SignalManager.h"
#include "game/startup/Signals.h"

using namespace vendors;

REGISTER_COMPONENT(IapManager);

namespace {

constexpr float SECOND_SAVE_DELAY = 1.0f;

// A kind without a case of its own counts as consumable.
ProductKind KindOf(StoreProductKind kind)
{
    switch (kind) {
    case StoreProductKind::NonConsumable:
        return ProductKind::NonConsumable;
    case StoreProductKind::Subscription:
        return ProductKind::Subscription;
    default:
        return ProductKind::Consumable;
    }
}

/// What the attribution service hears of any purchase; the price goes under the name that the event asks for.
AppsFlyerImpl::EventValues PurchaseValues(const Product& product, const char* priceName)
{
    return {{priceName, Format("{0}", product.metadata.localizedPrice)},
            {AFInAppEventParameterName::CURRENCY, product.metadata.isoCurrencyCode},
            {AFInAppEventParameterName::QUANTITY, "1"},
            {AFInAppEventParameterName::CONTENT_ID, product.definition.id}};
}

} // namespace

// OnInitialized sets both pointers together, so this stays false after a start without products,
// although OnReady was raised then.
bool IapManager::IsInitialized()
{
    return instance && instance->controller && instance->extensions;
}

vendors::StoreController* IapManager::StoreController()
{
    return instance ? instance->controller : nullptr;
}

void IapManager::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo,
                           Ref<CorvaneSplashScreen> splashScreen, Ref<ExternalRedirectService> redirectService,
                           IfBound<Ref<IMailRuData>> mailRuData)
{
    mailRu = mailRuData.service;
    broker = globalBroker;
    profile = profileInfo;
    splash = splashScreen;
    redirect = redirectService;
}

// The first component to wake keeps the role; a later one does not replace it while `instance` is
// set.
void IapManager::OnWake()
{
    if (!instance)
        instance = this;
}

void IapManager::OnStart()
{
    if (!controller)
        Initialize_Async();
}

// The event goes out before the shutdown, so that the store driver can drop its subscriptions and
// cancel its wait first. Only the component that holds `instance` shuts the service down.
void IapManager::OnDestroy()
{
    OnDestroyEvent();
    if (instance == this) {
        PurchaseService::Shutdown();
        instance = nullptr;
    }
}

// Checks once a frame until the platform services have settled and the server data is in, because
// InitializePurchasing reads the catalog from that data.
Task<> IapManager::Initialize_Async()
{
    if (!PlatformServices::IsStarted())
        PlatformServices::Start();
    while (PlatformServices::IsInitializing() || !GameData::ServerDataReceived())
        co_await NextFrame();
    InitializePurchasing();
}

void IapManager::InitializePurchasing()
{
    if (IsInitialized())
        return;
    auto module = std::make_unique<CorvanePurchasingModule>();
    // Must come before the module is moved into the configuration, since its Configure copies this
    // reference into the store's purchase handler.
    module->SetMailRuData(mailRu);
    PurchaseConfiguration configuration(std::move(module));
    for (const auto& [id, product] : GameData::productCatalog) {
        // A product without aliases is registered under its own id alone. One with aliases passes
        // on just its RuStore alias: aliases {RuStore: "a", another store: "b"} give the map
        // {"RuStore": "a"}.
        if (product->Aliases().empty()) {
            configuration.AddProduct(product->ID(), KindOf(product->IAPProductType()));
            continue;
        }
        OrderedMap<std::string, std::string> storeIds;
        for (const auto& [store, alias] : product->Aliases())
            if (store == Store::RuStore)
                storeIds.Set(CorvanePurchasingModule::STORE_NAME, alias);
        configuration.AddProduct(product->ID(), KindOf(product->IAPProductType()), std::move(storeIds));
    }
    PurchaseService::Initialize(*this, std::move(configuration));
}

void IapManager::OnInitialized(vendors::StoreController& storeController, StoreExtensions& storeExtensions)
{
    Logger::Info("OnInitialized: PASS");
    controller = &storeController;
    extensions = &storeExtensions;
    OnReady();
}

// Having no products is not treated as an error: OnReady still fires, so its listeners can go on,
// while BuyProductId keeps refusing because `controller` is null. Any other reason is logged and
// OnReady is not raised.
void IapManager::OnInitializeFailed(InitializationFailureReason reason)
{
    if (reason == InitializationFailureReason::NoProductsAvailable) {
        Logger::Warning("[IAP] No products available – skipping IAP.");
        OnReady();
        return;
    }
    Log::Error(Format("OnInitializeFailed InitializationFailureReason:{0}", reason), true);
}

void IapManager::OnInitializeFailed(InitializationFailureReason reason, const std::string& message)
{
    if (reason == InitializationFailureReason::NoProductsAvailable) {
        Logger::Warning("[IAP] No products available – skipping IAP. (" + message + ")");
        OnReady();
        return;
    }
    Log::Error(Format("OnInitializeFailed InitializationFailureReason:{0} | message:{1}", reason, message), true);
}

void IapManager::HideWaitingIndicator()
{
    if (splash)
        splash->SetActiveWaitingIndicator(false);
}

// The checks run in order: web shop, store ready, product on sale, no other purchase running. Each
// refusal returns before `successCallback` is written, so a second request cannot displace the
// callback of the purchase under way.
void IapManager::BuyProductId(const std::string& productId, Delegate<> callback)
{
    // In the web shop case the callback runs at once, before the redirect, and is not stored; the
    // lock is not taken either.
    if (redirect && redirect->NeedToRedirectToPersonalAccountShop()) {
        if (callback)
            callback();
        redirect->RedirectToAccountShop(productId);
        return;
    }
    if (!IsInitialized()) {
        HideWaitingIndicator();
        Log::Error("BuyProductID FAIL. Not initialized.", true);
        return;
    }
    const Product* product = controller->Products().WithID(productId);
    if (!product || !product->availableToPurchase) {
        HideWaitingIndicator();
        Log::Error("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase",
                   true);
        return;
    }
    if (isProcessContinous) {
        HideWaitingIndicator();
        DT::Log("Other purchase is not completed");
        return;
    }
    // The callback and the lock are set before InitiatePurchase, so that an answer arriving during
    // that call already finds them.
    successCallback = PendingCallback{product->definition.id, std::move(callback)};
    isProcessContinous = true;
    Logger::Info(Format("Purchasing product asychronously: '{0}'", product->definition.id));
    controller->InitiatePurchase(*product);
}

PurchaseProcessingResult IapManager::ProcessPurchase(const Product& purchased)
{
    Logger::Info("ProcessPurchase: Product: '" + purchased.definition.storeSpecificId + "'");
    // The time is counted in milliseconds since the clock's epoch: 1500 becomes a point 1.5
    // seconds after it.
    const std::chrono::system_clock::time_point now{std::chrono::milliseconds(Time::UtcMilliseconds())};
    OnPurchasedStep({purchased, purchased.receipt, now});
    // Pending tells the purchase service not to complete the purchase by itself; the game does so
    // through ConfirmPendingPurchase in OnPurchasedStep.
    return PurchaseProcessingResult::Pending;
}

// The order matters: the lock is released first, so that a listener or callback may start the next
// purchase, and the first save is requested before OnPurchased and the callback run.
void IapManager::OnPurchasedStep(const IapPayment& payment)
{
    isProcessContinous = false;
    HideWaitingIndicator();
    controller->ConfirmPendingPurchase(payment.Product);
    Logger::Info("Purchase OK: " + payment.Product.definition.id + " " + payment.Product.metadata.localizedTitle +
                 " has been purchased.");
    if (profile)
        profile->SaveToServer();
    OnPurchased(payment);

    // The callback belongs to its own product's purchase: one that the store hands over later runs nobody else's.
    if (successCallback && successCallback->productId == payment.Product.definition.id) {
        // The callback is copied and the slot emptied before the call. If the callback buys again,
        // BuyProductId fills the slot anew, and a reset afterwards would wipe that new entry.
        const Delegate<> callback = successCallback->callback;
        successCallback.reset();
        if (callback)
            callback();
    }
    AppsFlyerImpl::TrackRichEvent(AFInAppEventType::PURCHASE,
                                  PurchaseValues(payment.Product, AFInAppEventParameterName::REVENUE));
    TrackPurchase(payment);
    CallAfter(SECOND_SAVE_DELAY, BIND(InvokableSaveToServer));
}

void IapManager::InvokableSaveToServer()
{
    if (profile)
        profile->SaveToServer();
}

// The receipt serves as the transaction id, and the catalog id fills both `sku` and `productID`.
// Without a signal bus nothing is sent.
void IapManager::TrackPurchase(const IapPayment& payment)
{
    const ProductMetadata& metadata = payment.Product.metadata;
    auto parameters = std::make_shared<AnalyticsItemParameters>();
    parameters->transactionID = payment.Receipt;
    parameters->sku = payment.Product.definition.id;
    parameters->name = metadata.localizedTitle;
    parameters->productID = payment.Product.definition.id;
    parameters->quantity = 1;
    parameters->price = metadata.localizedPrice;
    parameters->currencyCode = metadata.isoCurrencyCode;
    if (const Ref<SignalBus> bus = SignalManager::Bus())
        bus->TryFire(InAppPuchasedSignal{parameters});
}

void IapManager::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason)
{
    isProcessContinous = false;
    HideWaitingIndicator();
    // A failure reported for another product leaves the stored callback in place. With "a" stored,
    // a failure of "b" keeps it and a failure of "a" drops it without running it.
    if (successCallback && successCallback->productId == product.definition.id)
        successCallback.reset();
    Log::Error(Format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}",
                      product.definition.storeSpecificId, reason));
    // The price goes under PRICE here, not REVENUE as for a completed purchase, since no money
    // came in.
    AppsFlyerImpl::EventValues values = PurchaseValues(product, AFInAppEventParameterName::PRICE);
    values[AFInAppEventParameterName::REASON] = Format("{0}", reason);
    AppsFlyerImpl::TrackRichEvent(AFInAppEventType::PURCHASE_FAILED, values);
}
