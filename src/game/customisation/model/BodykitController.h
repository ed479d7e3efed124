#pragma once

#include "game/Engine.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

class Decal;
class HangarVehicle;
class Pattern;

namespace engine {
class Material;
struct Shader;
} // namespace engine

/// Shows a unit's pattern and weapon on its model. The weapon itself is never painted.
class BodykitController : public Component {
public:
    static constexpr const char* MATERIAL_INSTANCE_POSTFIX = " (Instance)";

    void Describe(Fields& field) override;

    void Init() { RefreshDefaultMaterials(); }
    Task<> Init_Async();

    /// Notes how the model's materials look without a pattern.
    void RefreshDefaultMaterials();
    /// Paints the last pattern again, after the model has been given other materials.
    void RefreshCurrentMaterials() { DrawCamouflage(currentCamo, 0); }

    /// None takes the pattern off.
    void DrawCamouflage(std::shared_ptr<Pattern> pattern, int unitId);
    void ResetCamouflageTexture();
    const std::shared_ptr<Pattern>& CurrentCamo() const { return currentCamo; }

    /// These two act only in the hangar.
    void DrawDecal(int decalId, const Ref<HangarVehicle>& hangarVehicle);
    void DrawDecal(const std::shared_ptr<Decal>& decal);

    /// A soldier keeps his weapon, and has no shadow plane; these are for the vehicles of the studio's other games.
    void ResetDecal() {}
    void SetShadowPlane() {}

private:
    using Materials = std::vector<std::shared_ptr<Material>>;

    Materials CollectPaintableMaterials(const Shader& shader, bool shared) const;

    std::vector<const Shader*> patternShaders;
    std::shared_ptr<Pattern> currentCamo;
    std::optional<std::map<const Shader*, Materials>> defaultMaterials;
};
