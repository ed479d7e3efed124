#pragma once

namespace engine {
class Fields;
} // namespace engine

/// The bounds of a value that is drawn anew each time.
struct ParamsRange {
    void Describe(engine::Fields& field);

    float RandWithinRange() const;

    float min = 0;
    float max = 0;
};
