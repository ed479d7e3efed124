#include "game/services/ads/AdsServiceFactory.h"

#include "game/core/messages/MessageBroker.h"
#include "game/services/ads/EngineAdsService.h"

std::shared_ptr<ThirdPartyAdsService> CustomAdsServiceFactory::Create(Container& container, TypeAdsService type)
{
    return type == TypeAdsService::EngineAds ? container.Create<EngineAdsService>() : nullptr;
}
