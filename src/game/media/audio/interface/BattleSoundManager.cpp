/*
 * Plays interface sounds through one source, which waking adds to the object that carries the
 * listener. Waking also publishes the component as the shared instance and copies the settings of
 * `propertySource` to the new source. The static methods go through that instance, while
 * PlayArrowClick uses its own component's source.
 */
#include "game/media/audio/interface/BattleSoundManager.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundSource.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/core/extensions/AudioSourceExtensions.h"

REGISTER_COMPONENT(BattleSoundManager);

void BattleSoundManager::Describe(Fields& field)
{
    field.Required("propertySource", propertySource);
    field("buttonClickSound", buttonClickSound);
    field("checkBoxSound", checkBoxSound);
    field("smallArrowSound", smallArrowSound);
    field.Method(BIND(PlayArrowClick));
}

void BattleSoundManager::OnWake()
{
    instance = this;
    source = FindListener().Add<SoundSource>();
    AudioSourceExtensions::CopyProperties(source, propertySource);
}

/// In a scene without one every sound is 2D, so this object does as well.
SceneObject& BattleSoundManager::FindListener() const
{
    // The first camera found with a listener on the same object wins.
    for (const Ref<Camera>& camera : Scenes::FindAll<Camera>()) {
        if (camera->Object().Get<SoundListener>())
            return camera->Object();
    }
    return Object();
}

void BattleSoundManager::PlaySimpleSound(const std::shared_ptr<SoundClip>& clip)
{
    if (instance)
        AudioSourceExtensions::PlayVolumed(instance->source, clip);
}

void BattleSoundManager::PlayClick()
{
    // This check is needed besides the one in PlaySimpleSound, because the clip is read from the
    // instance before that call.
    if (instance)
        PlaySimpleSound(instance->buttonClickSound);
}

void BattleSoundManager::PlayCheckBox()
{
    if (instance)
        PlaySimpleSound(instance->checkBoxSound);
}

void BattleSoundManager::PlayArrowClick()
{
    AudioSourceExtensions::PlayVolumed(source, smallArrowSound);
}
