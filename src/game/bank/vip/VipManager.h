#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Engine.h"
#include "game/bank/vip/VipPrice.h"

#include <cstdint>
#include <string>
#include <vector>

class IMessageBrokerGlobal;
class ProfileInfo;
class VipOfferPrefab;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The hangar's side of the VIP account: it counts the remaining time down each second, shows the VIP marks or the
/// others, and ends the VIP state at zero. The server alone grants VIP time.
class VipManager : public Component {
public:
    static constexpr float TRANSPARENCY_RATE = 0.3f;

    /// The hangar's manager, or one of no scene that has no products.
    static Ref<VipManager> Instance();

    static bool IsPlayerVip();
    static bool LastSessionVipStatus();
    static void SetLastSessionVipStatus(bool value);
    static float VipExpRate();
    static float VipSilverRate();

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    void UpdateVipStatus(bool isVip);
    void EvaluateExpirationTime();
    /// Shows the squad's VIP mark when the unit shop has an item for VIP players.
    void CheckVehicleSelectors();
    void OnVipPurchased();
    void OnVipPurchaseSucceeded();
    void UpdateL10NAgents();

    std::int64_t ExpirationTime() const { return expirationTime; }
    void SetExpirationTime(std::int64_t seconds) { expirationTime = std::max<std::int64_t>(seconds, 0); }
    const std::string& ExpirationString() const { return expirationString; }

    /// Ascending by days.
    std::vector<VipPrice> VipPrices;
    engine::OrderedMap<std::string, Ref<VipOfferPrefab>> vipOffers;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    void BuildVipPrices();
    void RefreshExpirationTime();
    void OnVipStatusUpdated(bool isVip);
    void OnProfileLoaded();
    void OnPageChanged(const std::string& activePage);
    void WriteTimeLabels(std::int64_t seconds);

    static inline Ref<VipManager> instance;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
    std::int64_t expirationTime = 0;
    std::string expirationString;
    bool countdownRunning = false;
    bool firstPurchase = false;

    Ref<SceneObject> btnBuyVip;
    Ref<Label> lblBuyVip;
    std::vector<Ref<SceneObject>> VipIcons;
    std::vector<Ref<SceneObject>> CommonIcons;
    std::vector<Ref<Sprite>> VipDimmedIcons;
    std::vector<Ref<Label>> TimeLabels;
    Ref<SceneObject> vipIconSquad;
};
