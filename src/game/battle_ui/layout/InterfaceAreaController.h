#pragma once

#include "game/Engine.h"

#include <vector>

namespace engine {
class HitBox;
} // namespace engine

/// Knows where the layout editor's buttons may not be dropped: the forbidden areas, and each other.
class InterfaceAreaController : public Component {
public:
    void Describe(Fields& field) override;
    /// False if the box meets any other one, be it only edge to edge.
    bool CheckBounds(const Ref<HitBox>& box) const;

private:
    std::vector<Ref<HitBox>> redzone;
};
