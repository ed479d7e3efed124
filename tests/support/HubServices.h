#pragma once

#include "engine/content/Resources.h"
#include "engine/inject/Container.h"
#include "engine/inject/Contexts.h"
#include "game/core/messages/MessageBroker.h"
#include "game/media/quality/QualityManager.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/settings/QualitySettings.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/GameData.h"
#include "game/startup/options/GameDataContainer.h"
#include "game/ui/localisation/Localizer.h"
#include "support/Frames.h"

inline void BindHubServices(Container& project)
{
    project.Bind<IMessageBrokerGlobal>().FromInstance(std::make_shared<IMessageBrokerGlobal>());
    project.Bind<CorvaneSplashScreen>().FromResource("Common/CorvaneSplashScreen");
    project.Bind<QualityManager>();
    project.Bind<QualitySettings>().WithSteps();
    project.Bind<ProfileInfo>();
    project.Bind<GameDataContainer>().WithSteps();
    project.BindFactory<Http::Request::Factory>();
    project.Bind<Http::Manager>();
    project.Bind<Localizer>();
    project.Bind<GameData>().FromResource("Common/GameData");
}

/// Starts the hub with the services that it talks to, and no scene, for the rest of the process: a program that reads
/// options outside the tests. A test holds a `HubServices`, or a `ResetAtEnd` before it starts them.
inline void StartHubServices()
{
    BindHubServices(Contexts::Project());
    Contexts::StartProject();
}

/// The hub with the services that it talks to, and no scene, for as long as it lives; the services go with it, and
/// every object too (`ResetProgram`), so that the next test of the process starts its own.
struct HubServices : ResetAtEnd {
    HubServices() { StartHubServices(); }
};
