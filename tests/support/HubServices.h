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

/// Starts the hub with the services that it talks to, and no scene. Once a process.
inline void StartHubServices()
{
    BindHubServices(Contexts::Project());
    Contexts::StartProject();
}
