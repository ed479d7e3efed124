#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"

#include <string>
#include <vector>

namespace ServiceSettingsKeys {

NAMED_ENUM(Service, EngineAds, GooglePlayGames, Steam);
NAMED_ENUM(Field, GameID, RewardedZoneAfterBattle, RewardedZoneSkipDelivery, Interstitial, RewardedZoneKey,
           RewardedZone_2X_Key, InterstitialZoneKey, WheelOfFortune, GettingGoldEventKey, GettingSilverEventKey,
           SpendingGoldEventKey, SpendingSilverEventKey, AppId);

} // namespace ServiceSettingsKeys

/// The keys and ids of outside services that ship with the game, rather than come from the server.
class ServiceSettings : public Component {
public:
    struct Field {
        void Describe(Fields& field);

        ServiceSettingsKeys::Field name{};
        std::string value;
    };

    struct Service {
        void Describe(Fields& field);

        /// A missing field is logged, and reads as empty.
        std::string Item(ServiceSettingsKeys::Field key) const;

        /// Throws for a missing field.
        void SetItem(ServiceSettingsKeys::Field key, std::string value);

        ServiceSettingsKeys::Service name{};
        std::vector<Field> fields;
    };

    static Ref<ServiceSettings> Services() { return instance; }

    void Describe(Fields& field) override;

    /// A missing service is logged, and is null.
    Service* Item(ServiceSettingsKeys::Service key);

private:
    void OnWake() override { instance = this; }

    static inline Ref<ServiceSettings> instance;

    std::vector<Service> services;
};
