#pragma once

#include "engine/content/Asset.h"
#include "game/Engine.h"

#include <memory>
#include <vector>

namespace engine {
class SoundClip;
class SoundSource;
} // namespace engine

/// The variants of one sound, such as a weapon's shots, and the settings to play them with.
class SoundSetItem : public Asset {
public:
    void Describe(Fields& field) override;

    /// Null for an empty set.
    std::shared_ptr<SoundClip> GetRandom() const;

    /// False for an empty set. A positive pitch stays on the source.
    bool PlayRandom(const Ref<SoundSource>& source, float pitch = 0) const;

    Ref<SoundSource> propertySource; ///< Of a template.
    std::vector<std::shared_ptr<SoundClip>> items;
};
