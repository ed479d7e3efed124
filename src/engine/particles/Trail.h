#pragma once

#include "engine/base/Color.h"
#include "engine/render/Drawable.h"

#include <vector>

namespace engine {

/// A ribbon along the way that its object has lately come. Switching it off forgets the way.
class Trail final : public Drawable {
public:
    void Describe(Fields& field) override;
    void Clear() { points.clear(); }

    Bounds WorldBounds() const override;
    void AddQuads(QuadBatch& batch) override;

    /// For the frame loop.
    void Step();

    float seconds = 0.5f;
    float width = 0.1f;
    float endWidth = 0;
    Color color = Color::WHITE; ///< It fades towards its end.
    bool additive = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Point {
        Vector3 position;
        float time;
    };

    std::vector<Point> points; ///< The oldest first.
};

} // namespace engine
