#pragma once

#include "game/Engine.h"

namespace engine {
class SoundClip;
class Touchable;
} // namespace engine

/// Gives a control a click sound of its own.
class SoundItem : public Component {
public:
    void Describe(Fields& field) override;
    void PlayClickSound();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Touchable> item; ///< That of the own object, unless content names one.
    std::shared_ptr<SoundClip> clickButtonSound;
    bool playOncePerActivation = false;
    bool isPlayed = false;
};
