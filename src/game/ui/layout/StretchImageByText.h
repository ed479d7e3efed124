#pragma once

#include "game/Engine.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// Keeps a frame around the label of its object, and hides it while the text is empty.
class StretchImageByText : public Component {
public:
    void Describe(Fields& field) override;

    /// It also serves as the handler of a battle event.
    void StretchImage();

    float addToTextLength = 15;

protected:
    void OnWake() override;
    void OnEnable() override { StretchImage(); }
    void OnStart() override { StretchImage(); }

private:
    bool HasParts() const;

    Ref<Sprite> sprite; ///< If none is given, the first one below the object.
    float addToTextHeight = 15;
    bool dontStretchHeight = false;
};
