#pragma once

#include "game/Engine.h"

namespace engine {
class MeshRenderer;
} // namespace engine

/// Plays the cells of its renderer's texture, row by row from the top left, by the time since the scene was loaded.
class Spritesheetplayer : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    int uvTieX = 1; ///< Columns.
    int uvTieY = 1; ///< Rows.
    int fps = 10;
    bool loop = false;
    Ref<MeshRenderer> myRenderer;
    int lastIndex = -1;
};
