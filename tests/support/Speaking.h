#pragma once

#include "engine/inject/Container.h"
#include "engine/inject/Contexts.h"
#include "game/core/messages/MessageBroker.h"
#include "game/ui/localisation/Localizer.h"
#include "support/Frames.h"

/// Starts a project with nothing but its texts, and tells whether they have loaded.
[[nodiscard]] inline bool StartSpeaking(LocalizationLanguage language)
{
    Contexts::Project().Bind<IMessageBrokerGlobal>().FromInstance(std::make_shared<MessageBrokerGlobal>());
    Contexts::StartProject();
    SceneObject::Create("Localizer")->Add<Localizer>();
    Localizer::SetLanguage(language);
    return RunUntil(Localizer::Loaded);
}
