#pragma once

#include "engine/widgets/Sizable.h"

namespace engine {

/// Keeps its active children in a row, a column or a grid, by their rectangles. The anchor says which point of the
/// whole lies on the object, and how children of different sizes line up.
class Stack : public Component {
public:
    void Describe(Fields& field) override;

    /// Happens by itself at the end of every frame; call it to measure sooner.
    void Arrange();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int columns = 0; ///< 0 is one row, 1 a column, more a grid.
    float spacing = 16;
    Anchor anchor = Anchor::Center;
};

} // namespace engine
