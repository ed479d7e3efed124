#pragma once

#include "game/Engine.h"

namespace engine {
class Sprite;
} // namespace engine

/// A bar of whole cells, drawn by the tiled sprites of its children "Filled" and "Empty".
class ProgressBarQuantized : public Component {
public:
    void Describe(Fields& field) override;

    /// The number of filled cells, and of all.
    int Position() const { return position; }
    void SetPosition(int value);
    int Size() const { return size; }
    void SetSize(int value);
    Ref<Sprite> EmptyPart() const { return emptyPart; }
    void SetEmptyPart(const Ref<Sprite>& value) { emptyPart = value; }

    void Repaint();
    /// Centres the bar in the room of ten cells.
    void Moving();

private:
    void OnWake() override;

    int position = 0;
    int size = 1;
    Ref<SceneObject> center; ///< Kept over the middle of the bar.
    Ref<Sprite> filledPart;
    Ref<Sprite> emptyPart;
    Vector2 filledSpriteSize{};
    Vector2 emptySpriteSize{};
    Vector3 startPos{};
};
