#pragma once

#include "engine/inject/Container.h"
#include "game/services/ads/ThirdPartyAdsService.h"

/// Makes a new service of a network at each call.
struct AdsServiceFactory : FactoryOf<ThirdPartyAdsService, TypeAdsService> {};

namespace CustomAdsServiceFactory {

/// Null for a type without a service.
std::shared_ptr<ThirdPartyAdsService> Create(Container& container, TypeAdsService type);

} // namespace CustomAdsServiceFactory
