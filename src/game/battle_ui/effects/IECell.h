#pragma once

#include "game/Engine.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The icon of one effect of the player's unit with its seconds, or of one item with its count.
class IECell : public Component {
public:
    void Describe(Fields& field) override;

    bool IsEffect() const { return isEffect; }
    void SetIsEffect(bool value);
    int Timer() const { return timer; }
    void SetTimer(int seconds);
    int Count() const { return count; }
    void SetCount(int value);

    /// A name that content gives no look of its own is that of a picture.
    void SetIconName(const std::string& name);

private:
    struct Look {
        void Describe(Fields& field);

        std::string name;
        std::string sprite;
        std::vector<Ref<SceneObject>> objectsToActivate;
    };

    void OnWake() override { SetIsEffect(isEffect); }

    Ref<Sprite> sprite;
    Ref<Label> timerTextMesh;
    Ref<Label> countTextMesh;
    std::vector<Look> bonusesData;
    bool isEffect = false;
    int timer = 0;
    int count = 0;
};
