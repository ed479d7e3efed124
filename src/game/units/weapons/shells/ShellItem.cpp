/*
 * Reads a shell's settings and plays the sounds and effects they name. Shot and blow sounds are
 * chosen alike, by `PickOr`, while the hit effect depends on whether a unit was struck.
 */
#include "game/units/weapons/shells/ShellItem.h"

#include "engine/audio/SoundClip.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "game/media/audio/AudioDispatcher.h"
#include "game/units/core/VehicleController.h"

REGISTER_ASSET(ShellItem);

namespace {

// A list gives a random clip at each call, so repeated shots can sound different. The test for an
// empty list keeps the random pick from having nothing to choose from.
ShellItem::Clip PickOr(const std::vector<ShellItem::Clip>& variants, const ShellItem::Clip& single)
{
    return variants.empty() ? single : Random::Source().Pick(variants);
}

} // namespace

void ShellItem::Describe(Fields& field)
{
    // The quoted names are the keys of the settings, so renaming one here means changing the data
    // as well.
    field("shellType", shellType);
    field("ownerTracking", ownerTracking);
    field("speed", speed);
    field("maxDistance", maxDistance);
    field("shotSound", shotSound);
    field("shotSounds", shotSounds);
    field("blowSound", blowSound);
    field("blowSounds", blowSounds);
    field("hitEffectPath", hitEffectPath);
    field("terrainHitEffectPath", terrainHitEffectPath);
}

ShellItem::Clip ShellItem::ShotSound() const
{
    return PickOr(shotSounds, shotSound);
}

void ShellItem::Explosion(Vector3 position, bool hitsUnit) const
{
    AudioDispatcher::PlayClipAtPosition(PickOr(blowSounds, blowSound), position);
    // Only the effect differs between a unit and the terrain; the sound above is the same for
    // both.
    VehicleController::PlayEffect(hitsUnit ? hitEffectPath : terrainHitEffectPath, position, NO_ROTATION, true);
}
