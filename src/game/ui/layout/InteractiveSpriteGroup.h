#pragma once

#include "game/Engine.h"

class UniAligner;
namespace engine {
class Sprite;
}

/// Shows a sprite a given number of times, such as the stars of a rating.
class InteractiveSpriteGroup : public Component {
public:
    void Describe(Fields& field) override;

    void Init();
    void UpdateVisibleSpritesCount(int count);

protected:
    void OnStart() override;

private:
    void AddMember(SceneObject& member);

    bool initOnAwake = false;
    Ref<Sprite> sprite; ///< The first member, of which the others are copies.
    Ref<SceneObject> container;
    Ref<UniAligner> uniAligner;
    float paddingBefore = 0;
    float paddingAfter = 0;

    std::vector<Ref<SceneObject>> currentStarsGO;
};
