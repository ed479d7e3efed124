#pragma once

#include "game/Engine.h"

#include <vector>

/// Lowers some pictures on a 5:4 screen.
class SpriteHelper : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnStart() override;

    std::vector<Ref<SceneObject>> ladies;
};
