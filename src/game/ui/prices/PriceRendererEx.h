#pragma once

#include "game/ui/prices/PriceRenderer.h"

/// Shows a price with one set of sprites for gold and another for silver.
class PriceRendererEx : public PriceRenderer {
public:
    void Describe(Fields& field) override;

protected:
    void UpdateElements() override;

private:
    std::vector<Ref<Sprite>> goldSprites;
    std::vector<Ref<Sprite>> silverSprites;
};
