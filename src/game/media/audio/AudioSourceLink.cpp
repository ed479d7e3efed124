/*
 * Takes the sound source already on its object as the entry's source, logging an error if there is
 * none.
 */
#include "game/media/audio/AudioSourceLink.h"

#include "engine/audio/SoundSource.h"
#include "engine/content/Fields.h"

REGISTER_COMPONENT(AudioSourceLink);

void AudioSourceLink::OnWake()
{
    source = Object().Get<SoundSource>();
    if (!source)
        Logger::Error(Object().Name() + ".AudioSourceLink: Не установлен AudioSource!");
}
