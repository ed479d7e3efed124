#pragma once

#include "game/Engine.h"

#include <memory>

namespace engine {
class SoundClip;
class SoundSource;
} // namespace engine
class SoundSetItem;

namespace AudioSourceExtensions {

/// Plays a one-shot at the player's sound volume. No clip plays nothing.
void PlayVolumed(const Ref<SoundSource>& source, const std::shared_ptr<SoundClip>& clip);

/// Copies how a source fades with distance and is mixed, but not its clip, pitch or looping.
void CopyProperties(const Ref<SoundSource>& source, const Ref<SoundSource>& properties);
void CopyProperties(const Ref<SoundSource>& source, const SoundSetItem& soundSet);

} // namespace AudioSourceExtensions
