/*
 * Turns a network type into a new service built by the injection container, as one switch over the
 * known types.
 */
#include "game/services/ads/AdsServiceFactory.h"

#include "game/core/messages/MessageBroker.h"
#include "game/services/ads/ApplovinMaxAdsService.h"
#include "game/services/ads/EngineAdsService.h"
#include "game/services/ads/PlayerWonAdsService.h"

std::shared_ptr<ThirdPartyAdsService> CustomAdsServiceFactory::Create(Container& container, TypeAdsService type)
{
    switch (type) {
    case TypeAdsService::EngineAds:
        return container.Create<EngineAdsService>();
    case TypeAdsService::ApplovinMax:
        return container.Create<ApplovinMaxAdsService>();
    case TypeAdsService::PlayerWon:
        return container.Create<PlayerWonAdsService>();
    // TypeAdsService::None ends up here too, so a caller has to check the result before using it.
    default:
        return nullptr;
    }
}
