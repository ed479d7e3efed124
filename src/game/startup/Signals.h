#pragma once

#include <memory>
#include <string>

// The signals of the project's signal bus, which `SignalManager::Bus` gives. Most have no subscriber.

struct AnalyticsItemParameters;

namespace Http {
class Response;
}

/// The server has closed the battle, or does not know it.
struct SignalResponseBattleClosed {};

struct BattleJoinedSignal {
    bool isTutorialBattle = false;
};

/// A forced disconnect has begun.
struct BattleLeftSignal {
    std::string cause;
    int exitState = 0;
};

struct EulaAcceptedSignal {};
struct NickNameChangedSignal {};
struct BattleTutorialSkippedSignal {};

struct EnterNickNameTutorialCompletedSignal {
    bool nickNameEntered = false; ///< False if the player chose to enter it later.
};

struct BattleTutorialStepCompletedSignal {
    int tutorialId = 0;
};

struct HangarTutorialStepCompletedSignal {
    int tutorialId = 0;
};

/// The hangar's pager has switched pages.
struct PageChangedSignal {
    std::string prevPage;
    std::string curPage;
};

/// Only a base: it is not declared on the bus.
struct ProductBoughtSignal {
    int productId = 0;
};

struct CamouflageBoughtSignal : ProductBoughtSignal {
    int discountValue = 0;
};

struct DecalBoughtSignal : ProductBoughtSignal {
    int discountValue = 0;
};

struct VehicleBoughtSignal : ProductBoughtSignal {
    int discountValue = -1;
};

struct ModuleBoughtSignal {
    std::string moduleType; ///< As it is displayed.
    int upgradeLevel = 0;
};

struct ModuleDeliveredSignal : ModuleBoughtSignal {};
struct ServerChoosedSignal {};

struct InAppPuchasedSignal {
    std::shared_ptr<const AnalyticsItemParameters> analyticsItemParameters;
};

/// A module was paid for by watching an advertisement.
struct AdvertisementModuleBoughtSignal {};

/// Not declared on the bus.
struct ServerRequestFailedSignal {
    std::shared_ptr<const Http::Response> result;
};
