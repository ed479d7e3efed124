#pragma once

#include "game/Engine.h"

namespace engine {
class Sprite;
}

/// Marks the template of a part of a tutorial's step, such as the tutor's portrait or an arrow.
class TutorialSprite : public Component {
public:
    void Describe(Fields& field) override;

    /// Gives a part that loads its picture by name the one of this product.
    void Initialize();
    Ref<Sprite> GetSprite() const { return sprite; }

private:
    Ref<Sprite> sprite;
};
