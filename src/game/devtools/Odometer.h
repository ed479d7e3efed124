#pragma once

#include "game/Engine.h"

namespace engine {
class Label;
}

/// A battle label with how far the player's soldier has travelled.
class Odometer : public Component {
public:
    void Describe(Fields& field) override;

private:
    void OnUpdate() override;

    Ref<Label> textMesh;
};
