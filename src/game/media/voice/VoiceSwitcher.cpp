/*
 * Rebuilds the scene's voice manager on waking and whenever battle settings, application settings
 * or the language change. Each trigger restarts one coroutine, which waits for the localizer,
 * destroys the managers it finds, frees unused resources and, if a voice is wanted, loads and
 * copies the template that suits the scene.
 */
#include "game/media/voice/VoiceSwitcher.h"

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/battle/GameManager.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/media/voice/VoiceManager.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"

REGISTER_COMPONENT(VoiceSwitcher);

void VoiceSwitcher::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void VoiceSwitcher::OnWake()
{
    CheckVoiceManager();
    Dispatcher::Subscribe(EventId::BattleSettingsSubmited, BIND(CheckVoiceManager));
    broker->Receive<SettingsSubmitedMessage>().Subscribe(BIND(CheckVoiceManager));
    broker->Receive<OnLanguageChangeMessage>().Subscribe(BIND(CheckVoiceManager));
}

void VoiceSwitcher::CheckVoiceManager()
{
    // Stopping the earlier run keeps two quick triggers from each copying a manager into the
    // scene.
    checking.Stop();
    checking = CheckingVoiceManager_Async();
}

std::string VoiceSwitcher::GetSuitableTemplatePath() const
{
    const char* const battle = profile->IsBattleTutorial() ? "BattleTutorial" : "Battle";
    // In a hangar the name is `VoiceManagerHangar` plus the interface's short name, whatever the
    // tutorial's state.
    return fmt::format("{}/VoiceManagers/VoiceManager{}{}", GameManager::CurrentResourcesFolder(),
                       GameData::IsHangarScene() ? "Hangar" : battle, GameData::InterfaceShortName());
}

Task<> VoiceSwitcher::CheckingVoiceManager_Async()
{
    if (GameManager::FindCurrentMap() == GameManager::MapId::LoadingScene)
        co_return;
    co_await Until(Localizer::Loaded);

    // Removal comes before the check of the voice setting, so switching the voice off also
    // silences a manager that is already there.
    for (const Ref<VoiceManager>& manager : Scenes::FindAll<VoiceManager>())
        manager->Object().Destroy();
    co_await Resources::FreeUnused();

    // Where disabling is unavailable no voice is loaded either, whatever the profile's flag says.
    if (profile->isVoiceDisabled || !ProfileInfo::IsVoiceDisablingAvailable())
        co_return;

    const std::string path = GetSuitableTemplatePath();
    const Ref<SceneObject> voice = co_await Resources::LoadTemplateAsync(path);
    if (voice && voice->Get<VoiceManager>())
        voice->Copy();
    else
        Log::Error("There is no voice manager template at " + path);
}
