/*
 * Applies a graphics level to the engine, and swaps the materials of renderers for the variants of
 * a quality. SetQualityLevel does the first: it moves the preset, the tracked level and the shader
 * keyword, then tells the rest of the game through the broker. The material methods are separate;
 * they build a path from the name of a renderer's shared material and load what lies there. Level
 * and instance are static, so a change of level needs a component that has woken or been
 * constructed, with its broker set.
 */
#include "game/media/quality/QualityManager.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/battle/GameManager.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/media/materials/MaterialSwitcher.h"
#include "game/server/settings/Settings.h"

REGISTER_COMPONENT(QualityManager);

namespace {

// Spreads the swap of a large object over several frames, as each renderer may need a material to
// be loaded.
constexpr std::size_t RENDERERS_A_FRAME = 20;

// Levels other than ultra and high, the lowest included, share the materials without a suffix.
MaterialQualityLevel MaterialQualityOf(GraphicsLevel level)
{
    if (level == GraphicsLevel::ultraQuality)
        return MaterialQualityLevel::pc_max;
    return level == GraphicsLevel::highQuality ? MaterialQualityLevel::mobile_max
                                               : MaterialQualityLevel::mobile_default;
}

} // namespace

void QualityManager::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    // Construct and OnWake both claim the instance, so either may run first; a later component
    // does not displace the first.
    broker = globalBroker;
    if (!instance)
        instance = this;
}

void QualityManager::OnWake()
{
    if (!instance)
        instance = this;
    // Starts from the preset that the engine is in already, so asking for that same level does not
    // count as a change.
    currentQualityLevel = Graphics::Preset();
}

void QualityManager::SetQualityLevel(int newLevel)
{
    if (newLevel != currentQualityLevel) {
        Graphics::SetPreset(newLevel);
        // Must precede the next call, which reads this field to set the keyword.
        currentQualityLevel = newLevel;
        instance->RunProjectDependentExecutions();
        // Comes last, so that receivers who ask for the level or the preset find the new one.
        instance->broker->Publish(QualityLevelChangedMessage{newLevel});
    } else if (Graphics::Preset() != newLevel) {
        // The tracked level is right but the preset was moved by other means. Only the preset is
        // put back, and no message goes out.
        Logger::Warning(fmt::format("The engine's quality level did not match, and is synchronised to {}", newLevel));
        Graphics::SetPreset(newLevel);
    }
}

void QualityManager::RunProjectDependentExecutions()
{
    Graphics::SetKeyword(KEYWORD_QUALITY_LOW, GraphicsLevel(currentQualityLevel) == GraphicsLevel::lowQuality);
}

std::string QualityManager::QualitySuffix()
{
    return GraphicsLevel(currentQualityLevel) < GraphicsLevel::normalQuality ? "min" : "max";
}

std::string QualityManager::GetShellResPath(std::string_view shellName)
{
    // Shell "AP" in folder "Res" gives "Res/Shells/AP_max" from normalQuality upwards, and
    // "Res/Shells/AP_min" below it.
    return Format("{0}/{1}_{2}", GameManager::CurrentResourcesFolder() + "/Shells", shellName, QualitySuffix());
}

Routine QualityManager::ChangeObjectMaterials(Ref<SceneObject> object)
{
    co_await SetMaterial(object);
    // Waits for the whole swap, since materials that renderers still hold are not unused yet.
    co_await Resources::FreeUnused();
}

Routine QualityManager::SetMaterial(Ref<SceneObject> object)
{
    if (!object)
        co_return;

    // Switchers take precedence: where there is at least one, no renderer's material is chosen by
    // its path.
    if (const auto switchers = object->GetAllInChildren<MaterialSwitcher>(); !switchers.empty()) {
        co_await SetMaterial(switchers);
        Settings::RefreshBodykit(object);
        co_return;
    }
    // Read once before the loop, so that a change of settings during the waits does not mix two
    // qualities on one object.
    const MaterialQualityLevel quality = MaterialQualityOf(GraphicsLevel(Settings::GraphicsLevel()));
    const std::vector<Ref<MeshRenderer>> renderers = object->GetAllInChildren<MeshRenderer>();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        ChangeMaterialQuality(renderers[i], quality);
        // Index 0 waits as well, so the first frame handles one renderer and the following ones up
        // to 20 each.
        if (i % RENDERERS_A_FRAME == 0)
            co_await NextFrame();
    }
    Settings::RefreshBodykit(object);
}

// Takes the list by value, because the coroutine needs its own copy for as long as it runs across
// frames.
Routine QualityManager::SetMaterial(std::vector<Ref<MaterialSwitcher>> switchers)
{
    for (const Ref<MaterialSwitcher>& switcher : switchers) {
        // Tested at its turn, as frames have passed since the list was made.
        if (switcher) {
            Logger::Info("Switching a material by its MaterialSwitcher");
            switcher->Switch(Settings::GraphicsLevel());
        }
        co_await NextFrame();
    }
}

void QualityManager::ChangeMaterialQuality(MaterialQualityLevel quality)
{
    for (const Ref<MeshRenderer>& renderer : Scenes::FindAll<MeshRenderer>())
        ChangeMaterialQuality(renderer, quality);
    Logger::Info("Ready!");
}

void QualityManager::ChangeMaterialQuality(const Ref<MeshRenderer>& renderer, MaterialQualityLevel quality)
{
    if (!renderer || !renderer->SharedMaterial())
        return;
    const std::string path =
        Format("{0}/Materials/{1}", GameManager::CurrentResourcesFolder(), renderer->SharedMaterial()->name);
    // A null variant leaves the renderer with the material it has.
    if (const std::shared_ptr<Material> variant = CheckMaterial(*renderer, GetMaterialName(quality, path)))
        renderer->SetMaterial(variant);
}

std::string QualityManager::GetMaterialName(MaterialQualityLevel quality, std::string_view path)
{
    // Removed first, so that a suffix lands directly on the base name: "hull (Instance)" becomes
    // "hull", then "hull_max".
    std::string shared = Text::Replace(path, " (Instance)", "");
    switch (quality) {
    case MaterialQualityLevel::pc_max:
        return Text::Replace(shared, "_max", "") + "_Umax";
    case MaterialQualityLevel::mobile_max:
        return Text::Replace(shared, "_Umax", "") + "_max";
    case MaterialQualityLevel::mobile_default:
        // Needs both replacements, because "_max" does not occur within "_Umax": the U stands
        // between.
        return Text::Replace(Text::Replace(shared, "_max", ""), "_Umax", "");
    }
    return shared;
}

std::shared_ptr<Material> QualityManager::CheckMaterial(const MeshRenderer& renderer, std::string_view path)
{
    const std::shared_ptr<Material> present = renderer.SharedMaterial();
    // Compares the last part of the path only, and saves a load when the names agree. Without a
    // slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is compared.
    if (present && path.substr(path.rfind('/') + 1) == present->name)
        return nullptr;
    return Resources::Load<Material>(path);
}
