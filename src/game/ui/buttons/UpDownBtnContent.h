#pragma once

#include "game/Engine.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// A button's label and picture, for the code that fills them.
class UpDownBtnContent : public Component {
public:
    void Describe(Fields& field) override;

    Ref<Label> txtLbl;
    Ref<Sprite> spr;
};
