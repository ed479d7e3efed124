/*
 * Scales a source's volume by the player's sound setting, once a second.
 */
#include "game/media/audio/ambience/AmbienceSound.h"

#include "engine/audio/SoundSource.h"
#include "engine/content/Fields.h"
#include "game/server/settings/Settings.h"

REGISTER_COMPONENT(AmbienceSound);

namespace {

constexpr float REFRESH_SECONDS = 1;

} // namespace

void AmbienceSound::Describe(Fields& field)
{
    field.Required("source", source);
}

void AmbienceSound::OnWake()
{
    selfVolume = source->volume;
    FollowVolume();
}

Routine AmbienceSound::FollowVolume()
{
    while (source) {
        // Multiplying the recorded volume, not the current one, avoids compounding: 0.8 at setting
        // 0.5 stays 0.4.
        source->volume = selfVolume * Settings::SoundVolume();
        co_await Seconds(REFRESH_SECONDS);
    }
}
