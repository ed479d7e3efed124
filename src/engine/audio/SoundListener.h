#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The player's ears, on a camera. Of several, the one enabled last hears; without any, every sound is heard as 2D.
class SoundListener : public Component {
public:
    static Ref<SoundListener> Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
