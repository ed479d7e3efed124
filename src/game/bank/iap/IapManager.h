#pragma once

#include "game/Engine.h"
#include "game/bank/iap/IapPayment.h"
#include "game/bank/products/Store.h"
#include "vendors/store/Purchasing.h"

#include <optional>
#include <string>

class CorvaneSplashScreen;
class ExternalRedirectService;
class IMailRuData;
class IMessageBrokerGlobal;
class ProfileInfo;

/// The one way from the game to the store for purchases with real money. One purchase runs at a time. It credits
/// nothing itself: a completed purchase saves the profile twice, and the server's answer brings what was bought.
class IapManager : public Component, public vendors::PurchaseListener {
public:
    static Ref<IapManager> Instance() { return instance; }
    static bool IsInitialized();
    /// Null until the store is ready.
    static vendors::StoreController* StoreController();

    static constexpr Store CurrentStore = Store::RuStore;

    /// Raised when the store is ready, and also when it started without products.
    static inline Event<> OnReady;
    /// Raised for every completed purchase, before the buyer's callback.
    static inline Event<const IapPayment&> OnPurchased;
    static inline Event<> OnDestroyEvent;

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo,
                   Ref<CorvaneSplashScreen> splashScreen, Ref<ExternalRedirectService> redirectService,
                   IfBound<Ref<IMailRuData>> mailRuData);

    /// The caller has shown the waiting indicator on its button; every outcome but the web shop's hides it. The
    /// callback runs once, for this product only, when its purchase completes.
    void BuyProductId(const std::string& productId, Delegate<> successCallback = {});

    /// Whether a purchase is under way.
    bool IsProcessContinous() const { return isProcessContinous; }

    void InvokableSaveToServer();

    void OnInitialized(vendors::StoreController& controller, vendors::StoreExtensions& extensions) override;
    void OnInitializeFailed(vendors::InitializationFailureReason reason) override;
    void OnInitializeFailed(vendors::InitializationFailureReason reason, const std::string& message) override;
    vendors::PurchaseProcessingResult ProcessPurchase(const vendors::Product& purchased) override;
    void OnPurchaseFailed(const vendors::Product& product, vendors::PurchaseFailureReason reason) override;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    Task<> Initialize_Async();
    void InitializePurchasing();
    void OnPurchasedStep(const IapPayment& payment);
    void HideWaitingIndicator();
    void TrackPurchase(const IapPayment& payment);
    void TrackFailure(const vendors::Product& product, vendors::PurchaseFailureReason reason);

    /// The buyer's callback, kept with the product that it belongs to.
    struct PendingCallback {
        std::string productId;
        Delegate<> callback;
    };

    static inline Ref<IapManager> instance;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
    Ref<CorvaneSplashScreen> splash;
    Ref<ExternalRedirectService> redirect;
    Ref<IMailRuData> mailRu; ///< The games launcher's player, when the launcher started the game.
    vendors::StoreController* controller = nullptr;
    vendors::StoreExtensions* extensions = nullptr;
    std::optional<PendingCallback> successCallback;
    bool isProcessContinous = false;
};
