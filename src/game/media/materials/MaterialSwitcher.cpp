/*
 * Picks the setting that fits a graphics level and puts its material on the object's renderer.
 */
#include "game/media/materials/MaterialSwitcher.h"

#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void MaterialSwitcher::Setting::Describe(Fields& field)
{
    field("minGraphicsLevel", minGraphicsLevel);
    field("material", material);
}

REGISTER_COMPONENT(MaterialSwitcher);

void MaterialSwitcher::Describe(Fields& field)
{
    field("settings", settings);
}

void MaterialSwitcher::Apply(const std::vector<Setting>& settings, GraphicsLevel level, const SceneObject& object)
{
    const Setting* best = nullptr;
    for (const Setting& setting : settings) {
        // With minimums 0, 2 and 4, level 3 picks the 2. Of equal minimums the first wins.
        if (setting.minGraphicsLevel <= level && (!best || setting.minGraphicsLevel > best->minGraphicsLevel))
            best = &setting;
    }
    // If all minimums exceed the level, the renderer keeps its material.
    if (best)
        object.Get<MeshRenderer>()->SetMaterial(best->material);
}
