/*
 * Finds and plays the clip for an announcement in the profile's language. Waking flattens the
 * locales from content into one map by language and key; `Play` looks there and lets priorities
 * decide whether a clip still playing gives way.
 */
#include "game/media/voice/VoiceManager.h"

#include "engine/content/Fields.h"
#include "game/battle/BattleController.h"
#include "game/server/ProfileInfo.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(VoiceManager);

void VoiceLocale::Describe(Fields& field)
{
    field.Required("language", language);
    field("clips", clips);
}

void VoiceManager::Describe(Fields& field)
{
    field("useDelay", useDelay);
    field("delayBefore", delayBefore);
    field("locales", locales);
}

void VoiceManager::CacheClipsDictionary()
{
    for (const VoiceLocale& locale : locales) {
        // If a locale lists a key twice, the later clip replaces the earlier one.
        for (const VoiceClip& clip : locale.clips)
            clips[{locale.language, clip.eventKey}] = std::make_shared<VoiceClip>(clip);
    }
}

void VoiceManager::Play(VoiceEventKey eventKey)
{
    const Ref<VehicleController> unit = BattleController::MyVehicle();
    // While the player's vehicle is crashing, only the crash announcement gets through.
    if (unit && unit->IsCrashing() && eventKey != VoiceEventKey::Crashing)
        return;

    const auto entry = clips.find({static_cast<LocalizationLanguage>(profile->languageIndex), eventKey});
    if (entry == clips.end())
        return;

    const std::shared_ptr<VoiceClip>& clip = entry->second;
    if (!clip->CheckPlaybackAvailability())
        return;

    if (previousClip && previousClip->IsPlaying()) {
        // Equal priority interrupts: while a clip of priority 5 plays, a request of 5 cuts it off
        // and one of 4 is dropped.
        if (previousClip->priority > clip->priority)
            return;
        previousClip->Stop();
    }
    clip->Play();
    previousClip = clip;
}
