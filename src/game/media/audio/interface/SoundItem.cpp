/*
 * Plays a sound when a control is clicked. The handler is attached on enabling and detached on
 * disabling.
 */
#include "game/media/audio/interface/SoundItem.h"

#include "engine/audio/SoundClip.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Touchable.h"
#include "game/media/audio/AudioDispatcher.h"

REGISTER_COMPONENT(SoundItem);

void SoundItem::Describe(Fields& field)
{
    field("item", item);
    field("clickButtonSound", clickButtonSound);
    field("playOncePerActivation", playOncePerActivation);
}

void SoundItem::OnEnable()
{
    if (!item)
        item = Object().Get<Touchable>();
    if (item && clickButtonSound)
        item->clicked += BIND(PlayClickSound);
}

void SoundItem::OnDisable()
{
    if (item)
        item->clicked -= BIND(PlayClickSound);
    // Lets the sound play again after the next enabling.
    isPlayed = false;
}

void SoundItem::PlayClickSound()
{
    if (isPlayed)
        return;

    AudioDispatcher::PlayClip(clickButtonSound);
    // Without `playOncePerActivation` the flag stays false, so each click is heard.
    isPlayed = playOncePerActivation;
}
