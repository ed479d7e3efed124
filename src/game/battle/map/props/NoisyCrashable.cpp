/*
 * Gives breakable props a crash sound, remains that stay in the scene and the change from
 * kinematic to simulated motion.
 */
#include "game/battle/map/props/NoisyCrashable.h"

#include "engine/audio/SoundClip.h"
#include "engine/content/Fields.h"
#include "engine/physics/PhysicsBody.h"
#include "game/core/tools/Chance.h"
#include "game/media/audio/AudioDispatcher.h"
#include "game/server/settings/Settings.h"

void NoisyCrashable::Describe(Fields& field)
{
    CrashableObjectBase::Describe(field);
    field("sounds", sounds);
}

void NoisyCrashable::PlayCrashSound() const
{
    // A prop without clips crashes silently, as there is nothing to pick from.
    if (sounds.empty())
        return;

    AudioDispatcher::PlayClipAtPosition(CollectionExtensions::GetRandomItem(sounds), Settings::SoundVolume(),
                                        AudioDispatcher::Channel::Crash, Object().Position(), nullptr);
}

void NoisyCrashable::LeaveBehind(SceneObject& remains) const
{
    // Under the prop's own parent, the remains no longer depend on whether the prop is active.
    remains.SetParent(Object().Parent());
    remains.SetActive(true);
}

void NoisyCrashable::SetLoose(Ref<PhysicsBody> body) const
{
    (body ? body : Object().GetOrAdd<PhysicsBody>())->SetKinematic(false);
}
