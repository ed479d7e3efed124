#pragma once

#include "engine/base/Color.h"
#include "game/customisation/bodykits/BodykitInEditor.h"

/// Stands in the hangar scene for one camouflage pattern, and says how it is painted.
class PatternInEditor : public BodykitInEditor {
public:
    struct PropertyKeyColorPair {
        void Describe(Fields& field);

        std::string propertyKey;
        Color color = Color::WHITE;
    };

    struct TankMaskScalePair {
        void Describe(Fields& field);

        int tank = 0; ///< The unit's id.
        Vector2 scale{1, 1};
    };

    void Describe(Fields& field) override;

    Vector2 scale{1, 1};
    std::string maskPropertyKey;
    std::string textureMask; ///< The name of a texture in the product's folder "Camouflages".
    std::vector<PropertyKeyColorPair> colors;
    std::vector<TankMaskScalePair> scales;
};
