#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/Engine.h"

#include <vector>

/// Swaps a unit's materials between three prepared sets: as they are, outlined, and with the blinking rim of
/// invulnerability. The sets are made half a second after it wakes, when the unit has been painted.
class VehicleMarker : public Component {
public:
    static constexpr const char* NORMAL_SHADER = "Mobile/Bumped Specular - 3 Color RGBMask NoAlpha";
    static constexpr const char* OUTLINE_SHADER = "Mobile/Bumped Specular - 3ColorRGBMaskNoAlphaOutline";
    static constexpr const char* OUTLINE_SHADER2 = "Mobile/Diffuse - ColoredMask AlphaMaskNoAlpha Outline";
    static constexpr const char* OUTLINE_SHADER3 = "Mobile/Bumped Specular Emiss - 3 Color RGBMask NoAlpha - RimLight";

    /// Before the sets are made, the latest request is kept for then.
    void SetInvulnerableGraphic(bool status);
    void SetMarkedStatus(bool status);

private:
    struct Part {
        Ref<MeshRenderer> renderer;
        MeshRenderer::Materials normalMaterials;
        MeshRenderer::Materials markedMaterials;
        MeshRenderer::Materials invulnerableMaterials;
    };

    void OnWake() override { Initializing(); }
    void OnUpdate() override;

    Routine Initializing();
    static Part Prepare(const Ref<MeshRenderer>& renderer);
    void Show(MeshRenderer::Materials Part::* set) const;
    void OnZoomStateChanged();

    std::vector<Part> parts;
    bool initialized = false;
    bool delayedInvulnerable = false;
    bool marked = false;
    bool invulnerable = false;
    float invulnerableTimeGone = 0;
};
