#pragma once

#include "game/media/props/CrashableObjectBase.h"

#include <memory>
#include <vector>

namespace engine {
class PhysicsBody;
class SoundClip;
} // namespace engine

/// What the breakable props of the maps share.
class NoisyCrashable : public CrashableObjectBase {
public:
    void Describe(Fields& field) override;

protected:
    void PlayCrashSound() const;

    /// Shows a part of the prop beside it, so that it stays when the prop is switched off.
    void LeaveBehind(SceneObject& remains) const;

    /// Hands the prop to physics. Without `body` it takes the object's own, or adds one.
    void SetLoose(Ref<PhysicsBody> body) const;

private:
    std::vector<std::shared_ptr<SoundClip>> sounds;
};
