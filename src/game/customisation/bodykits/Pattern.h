#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "game/customisation/bodykits/Bodykit.h"

#include <memory>

class PatternInEditor;

namespace engine {
class Texture;
}

/// A camouflage: a mask that is tiled over the unit, and the colours that show through it.
class Pattern : public Bodykit {
public:
    static constexpr const char* PREFS_DECAL_PREFIX = "recentlyUnblockedPattern";

    explicit Pattern(const PatternInEditor& source);

    /// Loaded at its first use. None, with an error in the log, if it is missing.
    std::shared_ptr<engine::Texture> TextureMask();
    void UnloadTextureMask() { textureMask = nullptr; }

    engine::Vector2 GetScale(int unitId) const;
    const engine::OrderedMap<std::string, engine::Color>& PropertyKeysToColors() const { return colors; }
    const engine::OrderedMap<int, engine::Vector2>& TanksToMaskScales() const { return scalesByUnit; }

    void SetIsUnblockedRecently(bool recently) override { StoreUnblockedFlag(PREFS_DECAL_PREFIX, recently); }

    std::string maskPropertyKey; ///< The material's property that takes the mask.
    engine::Vector2 scale;

private:
    std::string texturePath;
    std::shared_ptr<engine::Texture> textureMask;
    engine::OrderedMap<std::string, engine::Color> colors;
    engine::OrderedMap<int, engine::Vector2> scalesByUnit;
};
