/*
 * Paints a pattern onto those of a model's materials that use one of `patternShaders`, and takes
 * it off by copying the originals' properties back. The originals are gathered from the shared
 * materials, while painting works on the renderers' own copies; name and postfix tie a copy to its
 * original. The originals must therefore be noted before the first painting, and DrawCamouflage
 * sees to that if no one has yet. Weapons are handed on to the hangar's weapons holder.
 */
#include "game/customisation/model/BodykitController.h"

#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/logging/Log.h"
#include "game/customisation/bodykits/Decal.h"
#include "game/customisation/bodykits/Pattern.h"
#include "game/hangar/HangarController.h"
#include "game/units/kits/HangarWeaponsHolder.h"
#include "game/units/kits/WeaponKit.h"

#include <algorithm>

REGISTER_COMPONENT(BodykitController);

void BodykitController::Describe(Fields& field)
{
    field("patternShaders", patternShaders);
}

Task<> BodykitController::Init_Async()
{
    co_await NextFrame();
    RefreshDefaultMaterials();
    co_await NextFrame();
}

void BodykitController::RefreshDefaultMaterials()
{
    // Set even if nothing is found below, so it tells that a look was taken, not that it was
    // successful. Later looks add to the notes and remove none.
    if (!defaultMaterials)
        defaultMaterials.emplace();

    bool anyPaintable = false;
    for (const Shader* shader : patternShaders) {
        if (!shader)
            continue;
        for (const auto& material : CollectPaintableMaterials(*shader, true)) {
            anyPaintable = true;
            // A renderer's own copy may be painted already, so it is no original; but it does match. A battle's markers
            // copy the materials half a second after a spawn, which on slow frames comes before the first look here.
            if (material->name.ends_with(MATERIAL_INSTANCE_POSTFIX))
                continue;
            Materials& defaults = (*defaultMaterials)[shader];
            // Several renderers may share one material, and this may run repeatedly, so each
            // original is noted once.
            if (std::ranges::find(defaults, material) == defaults.end())
                defaults.push_back(material);
        }
    }
    // A model with nothing but copies has no originals to note, yet its shaders do match, so it
    // gives no warning.
    if (defaultMaterials->empty() && !anyPaintable)
        Logger::Warning("Check BodykitController.patternShader and actual vehicle material shader for matching!");
}

void BodykitController::DrawCamouflage(std::shared_ptr<Pattern> pattern, int unitId)
{
    // Kept even if no material matches now, so that RefreshCurrentMaterials can paint it once the
    // model has others.
    currentCamo = pattern;
    if (!pattern) {
        ResetCamouflageTexture();
        return;
    }

    // Painting replaces the shared materials by copies, after which they could no longer be found.
    if (!defaultMaterials)
        RefreshDefaultMaterials();

    for (const Shader* shader : patternShaders) {
        if (!shader)
            continue;
        for (const auto& material : CollectPaintableMaterials(*shader, false)) {
            material->SetTexture(pattern->maskPropertyKey, pattern->TextureMask());
            material->SetTextureScale(pattern->maskPropertyKey, pattern->GetScale(unitId));
            for (const auto& [property, color] : pattern->PropertyKeysToColors())
                material->SetColor(property, color);
        }
    }
}

void BodykitController::ResetCamouflageTexture()
{
    if (!defaultMaterials)
        RefreshDefaultMaterials();
    if (!defaultMaterials) {
        Log::Error("Default materials not found!");
        return;
    }

    currentCamo = nullptr;
    for (const auto& [shader, defaults] : *defaultMaterials) {
        for (const auto& material : CollectPaintableMaterials(*shader, false)) {
            // The original "Body" belongs to the copy "Body (Instance)". A copy whose original was
            // never noted keeps its present look.
            const auto original = std::ranges::find_if(defaults, [&](const auto& candidate) {
                return candidate->name + MATERIAL_INSTANCE_POSTFIX == material->name;
            });
            if (original != defaults.end())
                material->CopyPropertiesFrom(**original);
        }
    }
}

void BodykitController::DrawDecal(int decalId, const Ref<HangarVehicle>& hangarVehicle)
{
    if (decalId > 0 && HangarWeaponsHolder::Instance())
        HangarWeaponsHolder::Instance()->SetActiveWeaponById(decalId, hangarVehicle);
}

void BodykitController::DrawDecal(const std::shared_ptr<Decal>& decal)
{
    // No decal leaves the weapon as it is, unlike a missing pattern, which takes the paint off.
    if (decal && HangarController::Instance() && HangarWeaponsHolder::Instance())
        HangarWeaponsHolder::Instance()->SetActiveWeaponById(decal->id);
}

BodykitController::Materials BodykitController::CollectPaintableMaterials(const Shader& shader, bool shared) const
{
    // Shaders are compared by address, so a material counts only if it uses the very object that
    // is listed.
    const auto isPaintable = [&](const auto& material) { return material && &material->GetShader() == &shader; };

    Materials found;
    for (const Ref<MeshRenderer>& renderer : Object().GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        const SceneObject& part = renderer->Object();
        // The shared materials are tested even when the own ones are wanted: asking for those
        // makes the copies, and a renderer with nothing to paint should go on sharing.
        if (part.Tag() == "IgnoreMaterial" || part.GetInParents<WeaponKit>() ||
            std::ranges::none_of(renderer->SharedMaterials(), isPaintable))
            continue;
        std::ranges::copy_if(shared ? renderer->SharedMaterials() : renderer->OwnMaterials(), std::back_inserter(found),
                             isPaintable);
    }
    return found;
}
