#pragma once

#include "game/Engine.h"

namespace engine {
class SoundClip;
class SoundSource;
} // namespace engine

/// Plays the clicks of the battle's interface right at the listener. Outside a battle nothing plays.
class BattleSoundManager : public Component {
public:
    static Ref<BattleSoundManager> Instance() { return instance; }

    static void PlaySimpleSound(const std::shared_ptr<SoundClip>& clip);
    static void PlayClick();
    static void PlayCheckBox();

    /// Content binds it to the arrow controls.
    void PlayArrowClick();

    void Describe(Fields& field) override;

private:
    void OnWake() override;
    SceneObject& FindListener() const;

    static inline Ref<BattleSoundManager> instance;

    Ref<SoundSource> propertySource; ///< Lends its settings to `source`.
    std::shared_ptr<SoundClip> buttonClickSound;
    std::shared_ptr<SoundClip> checkBoxSound;
    std::shared_ptr<SoundClip> smallArrowSound;
    Ref<SoundSource> source;
};
