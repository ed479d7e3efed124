#pragma once

#include "game/Engine.h"
#include "game/media/quality/GraphicsLevel.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

class IMessageBrokerGlobal;
class MaterialSwitcher;

/// Puts a graphics level into effect, and swaps materials for their variants "_max" and "_Umax".
class QualityManager : public Component {
public:
    static constexpr std::string_view KEYWORD_QUALITY_LOW = "QUALITY_LOW";

    static Ref<QualityManager> Instance() { return instance; }
    /// The level that was last applied. Materials go by the player's choice instead, which is ahead during a change.
    static int CurrentQualityLevel() { return currentQualityLevel; }
    static void SetQualityLevel(int newLevel);
    /// "min" or "max".
    static std::string QualitySuffix();
    static std::string GetShellResPath(std::string_view shellName);

    /// For every active renderer, at once.
    static void ChangeMaterialQuality(MaterialQualityLevel quality);
    static void ChangeMaterialQuality(const Ref<MeshRenderer>& renderer, MaterialQualityLevel quality);
    /// A path that has the quality's suffix already gets it twice, and so finds nothing.
    static std::string GetMaterialName(MaterialQualityLevel quality, std::string_view path);
    /// The material of that path, unless there is none or the renderer has it already.
    static std::shared_ptr<Material> CheckMaterial(const MeshRenderer& renderer, std::string_view path);

    void Construct(Ref<IMessageBrokerGlobal> globalBroker);

    void RunProjectDependentExecutions();
    /// Swaps the materials on and below an object over several frames, then frees the ones that are left over.
    Routine ChangeObjectMaterials(Ref<SceneObject> object);
    Routine SetMaterial(Ref<SceneObject> object);
    Routine SetMaterial(std::vector<Ref<MaterialSwitcher>> switchers);

private:
    void OnWake() override;

    static inline Ref<QualityManager> instance;
    static inline int currentQualityLevel = 0;

    Ref<IMessageBrokerGlobal> broker;
};
