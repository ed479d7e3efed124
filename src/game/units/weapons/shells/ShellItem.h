#pragma once

#include "engine/content/Asset.h"
#include "game/Engine.h"
#include "game/units/weapons/ShellType.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SoundClip;
} // namespace engine

/// The settings of a shell's template.
class ShellItem : public Asset {
public:
    using Clip = std::shared_ptr<SoundClip>;

    void Describe(Fields& field) override;

    Clip ShotSound() const;
    /// Plays the sound and the effect of a hit.
    void Explosion(Vector3 position, bool hitsUnit) const;

    ShellType shellType = ShellType::Usual;
    bool ownerTracking = false; ///< Its shells can be found by their owner's id.
    float speed = 1000;
    float maxDistance = 1500;

    // A single clip counts only while its list is empty.
    Clip shotSound;
    std::vector<Clip> shotSounds;
    Clip blowSound;
    std::vector<Clip> blowSounds;

    std::string hitEffectPath;
    std::string terrainHitEffectPath;
};
